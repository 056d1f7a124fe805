#include "window/ReportActions.h"

#include "controls/EditComboBox.h"
#include "controls/WarningBox.h"
#include "window/ReportPrinter.h"
#include "window/RetentionDialog.h"
#include "window/TForm1.h"

#include "rp_version.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstring>

ReportActions::ReportActions(QWidget *page, EditComboBox *diskSize, QPushButton *calculate)
    : QObject(page),
      m_page(page),
      m_diskSize(diskSize),
      m_calculate(calculate),
      m_print(new QAction(tr("&Print Report..."), this)),
      m_save(new QAction(tr("Save Report as P&DF..."), this)),
      m_retention(new QAction(tr("Disk for a Retention &Period..."), this))
{
    m_print->setShortcut(QKeySequence::Print);
    m_print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(m_print);
    enable(false);
    connect(m_print, &QAction::triggered, this, &ReportActions::printReport);
    connect(m_save, &QAction::triggered, this, &ReportActions::saveReport);
    connect(m_retention, &QAction::triggered, this, &ReportActions::askRetention);
}

rp::ReportHeading ReportActions::heading(std::string model, std::string diskSize)
{
    // The caption is the title and the version; a malformed version leaves the title alone.
    const QString caption = TForm1::captionFromVersion(QStringLiteral(RP_FILE_VERSION));
    const QString version = caption.mid(int(std::strlen(TForm1::Title))).trimmed();
    return {TForm1::Title, version.toStdString(), std::move(model), std::move(diskSize)};
}

void ReportActions::setReport(rp::ReportCopy report, double totalGBPerHour,
                              std::string decimalSeparator)
{
    m_last = std::move(report);
    m_totalGBPerHour = totalGBPerHour;
    m_decimalSeparator = std::move(decimalSeparator);
    addRetentionLines();
    enable(true);
}

void ReportActions::forget()
{
    m_last.reset();
    m_days.reset();
    enable(false);
}

void ReportActions::enable(bool on)
{
    for (QAction *action : {m_print, m_save, m_retention})
        action->setEnabled(on);
}

void ReportActions::addRetentionLines()
{
    if (m_last && m_days)
        rp::addRetention(*m_last, rp::diskForRetention(*m_days, m_totalGBPerHour),
                         m_decimalSeparator);
}

QString ReportActions::defaultPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Named after the page and the model; characters a file name cannot hold become "_".
    QString name =
        QString::fromStdString(m_last->settings.at(0).value + ' ' + m_last->settings.at(1).value);
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")),
                 QStringLiteral("_"));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void ReportActions::printReport()
{
    if (m_last)
        ReportPrinter::print(*m_last, m_page->window());
}

void ReportActions::saveReport()
{
    if (!m_last)
        return;
    QFileDialog dialog(m_page->window(), tr("Save Report as PDF"), defaultPdfPath(),
                       tr("PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString reason = ReportPrinter::savePdf(*m_last, path);
    if (!reason.isEmpty())
        WarningBox::show(m_page->window(),
                         tr("The report could not be saved as %1 (%2). Nothing was written: an "
                            "older file of that name is unchanged.")
                             .arg(QDir::toNativeSeparators(path), reason));
}

void ReportActions::askRetention()
{
    if (!m_last)
        return;
    RetentionDialog dialog(m_totalGBPerHour, m_decimalSeparator,
                           m_days.value_or(rp::DefaultRetentionDays), m_page->window());
    dialog.exec();
    m_days = dialog.need().days;
    addRetentionLines();
    const QString size = dialog.chosenSize();
    if (size.isEmpty())
        return;
    // As if the user had picked the size from the list and pressed "Calculate".
    m_diskSize->setCurrentIndex(m_diskSize->findText(size));
    m_calculate->click();
}
