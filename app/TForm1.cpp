/*
 * Builds the calculator's fixed-size form and keeps the state its pages share. The constructor
 * creates the controls first, because every later step fills, clears, hides, sizes or connects
 * them. It loads the catalogue's maps and model lists, clears the per-row control arrays, fills
 * the disk-size boxes, fits the window to the tab widget and sets a versioned caption. Switching
 * tabs forgets the chosen machine and channel count. DiskCapacityGB reads the disk-size box of
 * whichever page is current, found by its object name.
 */
#include "app/TForm1.h"

#include "catalogue/ChoiceLists.h"
#include "rp_version.h"
#include "ui/EditComboBox.h"
#include "ui/Panel.h"
#include "ui/RowControls.h"
#include "ui/WarningBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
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
    createControls();

    InitMaxBitRateMap();
    InitChannelCountMap();
    InitMachineTypeMap();
    InitModelLists();

    // The row arrays are indexed from 1 up to NVRRowCount or PageRowCount.
    InitCheckBoxArrays();
    InitComboBoxArrays();
    InitHourDataLabelArrays();

    // These labels and groups stay hidden until something else shows them.
    for (QWidget *w : std::initializer_list<QWidget *>{
             NVRQualityLabel, NVRHourInfoLabel1, NVRHourInfoLabel2, NVRReportGroupBox,
             NVRSetAllGroup, HYBRIDCameraLabel, HYBRIDQualityLabel, HYBRIDHourInfoLabel1,
             HYBRIDReportGroupBox, HYBRIDSetAllGroup, DVRResolutionLabel, DVRQualityLabel,
             DVRFPSLabel, DVRHourInfoLabel1, DVRReportGroupBox, DVRSetAllGroup}) {
        w->setVisible(false);
    }

    SelectedChannelCount = 0;

    for (EditComboBox *box : {DiskSizeComboBox, HYBRIDDiskSizeComboBox, DVRDiskSizeComboBox}) {
        for (const rp::DiskSize &size : rp::DiskSizeItems)
            box->addItem(QString::fromUtf8(size.text.data(), qsizetype(size.text.size())));
        // Each box lists every disk size and starts with the default shown as its text.
        box->setText(QString::fromUtf8(rp::DefaultDiskSize.data(),
                                       qsizetype(rp::DefaultDiskSize.size())));
    }

    // The form's width is the tab widget's width, and its height reaches the tab widget's bottom
    // edge, so the form fits it exactly.
    setFixedSize(MachinePage->width(), MachinePage->y() + MachinePage->height());

    // The report group is placed 10 pixels below the stream selection group.
    NVRReportGroupBox->move(NVRReportGroupBox->x(),
                            NVRSelectStreamGB->y() + NVRSelectStreamGB->height() + 10);

    // Replaces the plain title set earlier with one that carries the version.
    SetCaptionFromVersion();

    connect(MachinePage, &QTabWidget::currentChanged, this, &TForm1::MachinePageChange);
    bindNvrPage();
    bindHybridPage();
    bindDvrPage();
}

TForm1::~TForm1() = default;

// Takes the first three parts, without leading zeros, and drops a fourth. "01.02.0003.4" gives
// "Title 1.2.3". A part above 0xFFFF, such as in "70000.0.0", or text that does not match the
// pattern, gives the bare Title.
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
    setWindowTitle(captionFromVersion(QStringLiteral(RP_FILE_VERSION)));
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
    // Names are appended in list order, so the NVR and Hybrid boxes list their first list followed
    // by their second.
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
        // Index -1 together with empty text leaves the box showing no model.
        box->setCurrentIndex(-1);
        box->setText(QString());
    }
}

void TForm1::InitCheckBoxArrays()
{
    for (int n = 1; n <= NVRRowCount; ++n)
        RowControls::clear(NVRCheckBoxes[n]);
    for (int n = 1; n <= PageRowCount; ++n)
        RowControls::clear(HYBRIDCheckBoxes[n]);
    for (int n = 1; n <= PageRowCount; ++n)
        RowControls::clear(DVRCheckBoxes[n]);
}

void TForm1::InitComboBoxArrays()
{
    for (int n = 1; n <= NVRRowCount; ++n)
        RowControls::clear(NVRComboBoxes[n]);
    for (int n = 1; n <= PageRowCount; ++n) {
        RowControls::clear(HYBRIDComboBoxes[n]);
        RowControls::clear(HYBRIDCameraComboBoxes[n]);
    }
    for (int n = 1; n <= PageRowCount; ++n) {
        RowControls::clear(DVRResolutionComboBoxes[n]);
        RowControls::clear(DVRQualityComboBoxes[n]);
        RowControls::clear(DVRCHFPSUPs[n]);
        RowControls::clear(DVRFPSPanels[n]);
    }
}

void TForm1::InitHourDataLabelArrays()
{
    for (int n = 1; n <= NVRRowCount; ++n)
        RowControls::clear(NVRHourDataLabels[n]);
    for (int n = 1; n <= PageRowCount; ++n)
        RowControls::clear(HYBRIDHourDataLabels[n]);
    for (int n = 1; n <= PageRowCount; ++n)
        RowControls::clear(DVRHourDataLabels[n]);
}

// Clearing these keeps a machine chosen on one page from being used on another.
void TForm1::MachinePageChange()
{
    SelectedChannelCount = 0;
    SelectedMachine.clear();
}

QString TForm1::activePageName() const
{
    const QWidget *page = MachinePage->currentWidget();
    // With no current page the name is empty, and DiskCapacityGB then matches none of the pages.
    return page ? page->objectName() : QString();
}

double TForm1::DiskCapacityGB() const
{
    const QString page = activePageName();
    QString text;
    // Any other page name leaves the text empty.
    if (page == QLatin1String("NVR_Page"))
        text = DiskSizeComboBox->text();
    else if (page == QLatin1String("Hybrid_Page"))
        text = HYBRIDDiskSizeComboBox->text();
    else if (page == QLatin1String("DVR_Page"))
        text = DVRDiskSizeComboBox->text();
    return rp::DiskCapacityGB(text.toStdString());
}

std::string TForm1::decimalSeparator()
{
    // The system locale's separator, such as "," under a German locale, as a string.
    return QLocale::system().decimalPoint().toStdString();
}

void TForm1::showWarning(const QString &text)
{
    WarningBox::show(this, text);
}
