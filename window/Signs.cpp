#include "window/Signs.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "controls/EditComboBox.h"
#include "controls/FromView.h"
#include "estimate/NvrEstimate.h"
#include "window/DecimalSeparator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

UnreadableMark::Hint fixedHint(std::string_view hint)
{
    return [hint](const QString &) { return fromView(hint); };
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
        [](const QString &t) {
            return rp::NVRChannelReadable(t.toStdString(), decimalSeparator());
        },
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
        [camera](const QString &) { return fromView(rp::hybridQualityHint(camera->textUtf8())); });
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
            return rp::readDiskCapacityGB(t.toStdString(), decimalSeparator()).has_value();
        },
        fixedHint(rp::DiskSizeHint));
}

void Signs::waitForModel(const std::vector<QPushButton *> &buttons, bool modelChosen)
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
    const QString usable =
        QStringLiteral("How long the disk's usable share (%1 % of its size) lasts at the total "
                       "per hour")
            .arg(qRound(rp::UsableDiskShare * 100));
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
