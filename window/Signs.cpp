#include "window/Signs.h"

#include "catalogue/SelectorReadings.h"
#include "controls/EditComboBox.h"
#include "estimate/NvrEstimate.h"
#include "window/TForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

UnreadableMark::Hint fixedHint(std::string_view hint)
{
    return [hint](const QString &) { return text(hint); };
}

// The locale's separator as the window's figures show it; a typed number may use it.
std::string separator()
{
    return TForm1::decimalSeparator();
}

} // namespace

void Signs::readModels(EditComboBox *box, const rp::Catalogue &catalogue, rp::Page page)
{
    box->setReading(
        [&catalogue](const QString &t) { return rp::readsAsModel(catalogue, t.toStdString()); },
        [&catalogue, page](const QString &t) {
            return QString::fromStdString(rp::modelHint(catalogue, t.toStdString(), page));
        });
}

void Signs::readBitrates(EditComboBox *box)
{
    box->setReading(
        [](const QString &t) { return rp::NVRChannelReadable(t.toStdString(), separator()); },
        fixedHint(rp::BitrateHint));
}

void Signs::readCameraTypes(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsCameraType(t.toStdString()); },
                    fixedHint(rp::CameraTypeHint));
}

void Signs::readHybridQualities(EditComboBox *quality, const EditComboBox *camera)
{
    quality->setReading(
        [camera](const QString &t) {
            return rp::readsAsHybridQuality(t.toStdString(), camera->textUtf8());
        },
        [camera](const QString &) { return text(rp::hybridQualityHint(camera->textUtf8())); });
}

void Signs::readResolutions(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsResolution(t.toStdString()); },
                    fixedHint(rp::ResolutionHint));
}

void Signs::readDvrQualities(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsDvrQuality(t.toStdString()); },
                    fixedHint(rp::DvrQualityHint));
}

void Signs::readDiskSizes(EditComboBox *box)
{
    box->setReading(
        [](const QString &t) {
            return rp::readDiskCapacityGB(t.toStdString(), separator()).has_value();
        },
        fixedHint(rp::DiskSizeHint));
}

void Signs::waitForModel(std::initializer_list<QPushButton *> buttons, bool modelChosen)
{
    const QString why = modelChosen ? QString() : QStringLiteral("Choose a model first");
    for (QPushButton *button : buttons) {
        button->setEnabled(modelChosen);
        button->setToolTip(why);
        button->setAccessibleDescription(why);
    }
}

void Signs::explainReport(const ReportCaptions &captions, const QString &limitHolds,
                          const QString &hourTotalHolds)
{
    const QString usable = QStringLiteral(
        "How long the disk's usable share (93 % of its size) lasts at the total per hour");
    captions.limit->setToolTip(limitHolds);
    captions.hourTotal->setToolTip(hourTotalHolds);
    captions.dayTotal->setToolTip(QStringLiteral("The total per hour, times 24"));
    captions.fullRecordHours->setToolTip(usable);
    captions.fullRecordDays->setToolTip(usable);
}

void Signs::enterCalculates(QWidget *page, QPushButton *calculate)
{
    for (EditComboBox *box : page->findChildren<EditComboBox *>()) {
        // The mark first, as Enter would give it anyway; then the estimate,
        // which may open a warning box.
        QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, calculate, [box, calculate] {
            box->checkReadable();
            calculate->click();
        });
    }
}
