#include "window/TForm1.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "controls/EditComboBox.h"
#include "controls/WarningBox.h"
#include "window/Signs.h"
#include "window/VersionBlock.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTabWidget>

TForm1::TForm1(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Form1"));
    // A fixed window: minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(Title));
    // Every control as the window opens: column headers, "Hot Key" and "Report"
    // groups hidden, the NVR report under "Select Record", the size fixed.
    createControls();

    InitMaxBitRateMap();
    InitChannelCountMap();
    InitMachineTypeMap();
    InitModelLists();
    fillModelSelectors();

    // No model is chosen: every channel row of every page hidden and empty.
    resetNvrRows();
    resetHybridRows();
    resetDvrRows();

    SelectedChannelCount = 0;
    fillDiskSizeSelectors();
    SetCaptionFromVersion();

    connect(MachinePage, &QTabWidget::currentChanged, this, &TForm1::MachinePageChange);
    bindNvrPage();
    bindHybridPage();
    bindDvrPage();
    readNvrPage();
    readHybridPage();
    readDvrPage();
    updatePageActions();
    // The first thing to do is to choose a recorder.
    NVRMachineComboBox->setFocus();
}

TForm1::~TForm1()
{
    // A window destroyed while shown closes only in QWidget's destructor, after
    // the catalogue that the fields' readers use is gone: close it first.
    hide();
}

QString TForm1::captionFromVersion(const QString &fileVersion)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})(?:\\.(\\d{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(fileVersion);
    if (!match.hasMatch())
        return QString::fromLatin1(Title);
    // Each part of a file version is a 16-bit number, shown without leading zeros.
    QStringList parts;
    for (int i = 1; i <= 3; ++i) {
        const uint value = match.captured(i).toUInt();
        if (value > 0xFFFF)
            return QString::fromLatin1(Title);
        parts << QString::number(value);
    }
    return QString::fromLatin1(Title) + QLatin1Char(' ') + parts.join(QLatin1Char('.'));
}

void TForm1::SetCaptionFromVersion()
{
    setWindowTitle(captionFromVersion(VersionBlock::programFileVersion()));
}

void TForm1::InitMaxBitRateMap()
{
    m_catalogue.InitMaxBitRateMap();
}

void TForm1::InitChannelCountMap()
{
    m_catalogue.InitChannelCountMap();
}

void TForm1::InitMachineTypeMap()
{
    m_catalogue.InitMachineTypeMap();
}

void TForm1::InitModelLists()
{
    m_catalogue.InitModelLists();
}

void TForm1::fillModelSelectors()
{
    auto fill = [](EditComboBox *box, const std::vector<std::string> &models) {
        for (const std::string &name : models)
            box->addItem(QString::fromStdString(name));
    };
    fill(NVRMachineComboBox, m_catalogue.NVRModelList1);
    fill(NVRMachineComboBox, m_catalogue.NVRModelList2);
    fill(HYBRIDMachineComboBox, m_catalogue.HYBRIDModelList1);
    fill(HYBRIDMachineComboBox, m_catalogue.HYBRIDModelList2);
    fill(DVRMachineComboBox, m_catalogue.DVRModelList);
    // No model is chosen at start.
    for (EditComboBox *box : {NVRMachineComboBox, HYBRIDMachineComboBox, DVRMachineComboBox}) {
        box->setCurrentIndex(-1);
        box->setText(QString());
    }
}

void TForm1::fillDiskSizeSelectors()
{
    for (EditComboBox *box : {DiskSizeComboBox, HYBRIDDiskSizeComboBox, DVRDiskSizeComboBox}) {
        for (const rp::DiskSize &size : rp::DiskSizeItems)
            box->addItem(QString::fromUtf8(size.text.data(), qsizetype(size.text.size())));
        box->setText(
            QString::fromUtf8(rp::DefaultDiskSize.data(), qsizetype(rp::DefaultDiskSize.size())));
    }
}

void TForm1::MachinePageChange()
{
    SelectedChannelCount = 0;
    SelectedMachine.clear();
    updatePageActions();
}

void TForm1::updatePageActions()
{
    const bool chosen = !SelectedMachine.empty();
    Signs::waitForModel({NVRCalculateBtn, NVRSetAllButton}, chosen && activePage() == NVR_Page);
    Signs::waitForModel({HYBRIDCalculateBtn, HYBRIDSetAllButton},
                        chosen && activePage() == Hybrid_Page);
    Signs::waitForModel(
        {DVRCalculateBtn, DVRSetAllResolutionButton, DVRSetAllQualityButton, DVRSelectALLFPSBtn},
        chosen && activePage() == DVR_Page);
}

const QWidget *TForm1::activePage() const
{
    return MachinePage->currentWidget();
}

std::optional<double> TForm1::DiskCapacityGB() const
{
    const QWidget *page = activePage();
    QString text;
    if (page == NVR_Page)
        text = DiskSizeComboBox->text();
    else if (page == Hybrid_Page)
        text = HYBRIDDiskSizeComboBox->text();
    else if (page == DVR_Page)
        text = DVRDiskSizeComboBox->text();
    return rp::readDiskCapacityGB(text.toStdString(), decimalSeparator());
}

int TForm1::hotKeyRowCount() const
{
    return SelectedMachine.empty() ? 0 : SelectedChannelCount;
}

std::string TForm1::decimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

void TForm1::showWarning(const QString &text)
{
    WarningBox::show(this, text);
}
