/*
 * Builds the modal "Quote Details" form. It edits the company, its logo and the plan's customer,
 * site, quote number and notes. Every field is created in the constructor's initialiser list, and
 * company() and details() read them back, trimmed, once exec() returns. Choosing a logo goes
 * through a file dialog to loadLogo(), which checks, scales and re-encodes the image as PNG into
 * m_logoPng and sets m_logoChanged. removeLogo() empties m_logoPng and also sets the flag. The
 * caller reads both after the dialog is accepted. showLogo() draws the preview at a quarter of the
 * logo's size.
 */
#include "window/QuoteDialog.h"

#include "controls/WarningBox.h"
#include "window/DialogFolder.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Each one-line field is capped at QuoteTextMaxChars characters, so typing or pasting cannot
// exceed what a quote line may hold.
QLineEdit *field(const QString &name, const std::string &text)
{
    auto *edit = new QLineEdit(QString::fromStdString(text));
    edit->setObjectName(name);
    edit->setMaxLength(int(rp::QuoteTextMaxChars));
    return edit;
}

std::string text(const QLineEdit *edit)
{
    // Surrounding spaces are dropped, so a field holding only spaces reads back as an empty
    // string.
    return edit->text().trimmed().toStdString();
}

// The formats a logo may have where this build can read them: SVG needs Qt's
// SVG image plugin, which not every installation carries.
QList<QByteArray> logoFormats()
{
    QList<QByteArray> formats;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // The order is always png, jpeg, svg; a format the build cannot read is left out, so without
    // the SVG plugin the list is png and jpeg.
    for (const char *format : {"png", "jpeg", "svg"}) {
        if (readable.contains(format))
            formats << format;
    }
    return formats;
}

// Images larger than this are brought down to keep the logo's file small;
// twice the printed size keeps them sharp.
constexpr int KeptScale = 2;

} // namespace

// The company's address must have at least three lines, one for each address field.
QuoteDialog::QuoteDialog(const rp::CompanyDetails &company, const QImage &logo,
                         const rp::QuoteDetails &details, QWidget *parent)
    : QDialog(parent),
      m_name(field(QStringLiteral("CompanyName"), company.name)),
      m_address{field(QStringLiteral("CompanyAddress1"), company.address[0]),
                field(QStringLiteral("CompanyAddress2"), company.address[1]),
                field(QStringLiteral("CompanyAddress3"), company.address[2])},
      m_phone(field(QStringLiteral("CompanyPhone"), company.phone)),
      m_email(field(QStringLiteral("CompanyEmail"), company.email)),
      m_logo(new QLabel),
      m_customer(field(QStringLiteral("QuoteCustomer"), details.customer)),
      m_site(field(QStringLiteral("QuoteSite"), details.site)),
      m_number(field(QStringLiteral("QuoteNumber"), details.number)),
      m_notes(new QPlainTextEdit(QString::fromStdString(details.notes)))
{
    setObjectName(QStringLiteral("QuoteDetailsDialog"));
    setWindowTitle(tr("Quote Details"));

    auto *companyBox = new QGroupBox(tr("Your company (kept for every plan)"));
    auto *companyForm = new QFormLayout(companyBox);
    companyForm->addRow(tr("&Name:"), m_name);
    companyForm->addRow(tr("&Address:"), m_address[0]);
    companyForm->addRow(QString(), m_address[1]);
    companyForm->addRow(QString(), m_address[2]);
    m_address[1]->setAccessibleName(tr("Address line 2"));
    m_address[2]->setAccessibleName(tr("Address line 3"));
    companyForm->addRow(tr("&Phone:"), m_phone);
    companyForm->addRow(tr("&E-mail:"), m_email);

    m_logo->setObjectName(QStringLiteral("LogoPreview"));
    // The preview keeps room for a quarter-size logo even while it only says "No logo".
    m_logo->setMinimumSize(LogoWidthPx / 4, LogoHeightPx / 4);
    showLogo(logo);
    auto *choose = new QPushButton(tr("Choose &Logo..."));
    choose->setObjectName(QStringLiteral("ChooseLogoButton"));
    auto *remove = new QPushButton(tr("&Remove Logo"));
    remove->setObjectName(QStringLiteral("RemoveLogoButton"));
    // Enter in any field accepts the dialog, whichever button had the focus before.
    for (QPushButton *button : {choose, remove})
        button->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &QuoteDialog::chooseLogo);
    connect(remove, &QPushButton::clicked, this, &QuoteDialog::removeLogo);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo);
    logoRow->addWidget(choose);
    logoRow->addWidget(remove);
    logoRow->addStretch();
    companyForm->addRow(tr("Logo:"), logoRow);

    auto *planBox = new QGroupBox(tr("This plan"));
    auto *planForm = new QFormLayout(planBox);
    planForm->addRow(tr("C&ustomer:"), m_customer);
    planForm->addRow(tr("&Site:"), m_site);
    planForm->addRow(tr("&Quote number:"), m_number);
    m_notes->setObjectName(QStringLiteral("QuoteNotes"));
    // Tab moves on, as in the other fields; the notes keep their line breaks.
    m_notes->setTabChangesFocus(true);
    // The notes box is fixed at five lines of the current font.
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 5);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        const QString notes = m_notes->toPlainText();
        // Setting the shortened text below fires textChanged again, but it is then within the
        // limit and returns here, so there is no loop.
        if (notes.size() <= int(rp::QuoteNotesMaxChars))
            return;
        // What is typed or pasted past the limit is not taken.
        m_notes->setPlainText(notes.left(int(rp::QuoteNotesMaxChars)));
        // The cursor is put at the end of the kept text so that typing carries on where it was.
        m_notes->moveCursor(QTextCursor::End);
    });
    planForm->addRow(tr("N&otes:"), m_notes);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(companyBox);
    layout->addWidget(planBox);
    layout->addWidget(buttons);
    // Tab walks the fields top to bottom, the logo's buttons in their place.
    const QList<QWidget *> order = {m_name,     m_address[0], m_address[1], m_address[2],
                                    m_phone,    m_email,      choose,       remove,
                                    m_customer, m_site,       m_number,     m_notes};
    // Each widget is linked to the next, starting from the pair (0, 1), so the twelve widgets make
    // eleven links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // After the notes, Tab goes to the OK and Cancel buttons.
    setTabOrder(m_notes, buttons);
    m_name->setFocus();
}

rp::CompanyDetails QuoteDialog::company() const
{
    rp::CompanyDetails company;
    company.name = text(m_name);
    for (std::size_t i = 0; i < m_address.size(); ++i)
        company.address[i] = text(m_address[i]);
    company.phone = text(m_phone);
    company.email = text(m_email);
    return company;
}

rp::QuoteDetails QuoteDialog::details() const
{
    rp::QuoteDetails details;
    details.customer = text(m_customer);
    details.site = text(m_site);
    details.number = text(m_number);
    // The notes are trimmed only at both ends; their inner line breaks are kept.
    details.notes = m_notes->toPlainText().trimmed().toStdString();
    return details;
}

void QuoteDialog::showLogo(const QImage &logo)
{
    if (logo.isNull()) {
        // The label shows either a pixmap or text, so the old pixmap is cleared before the text is
        // set.
        m_logo->setPixmap(QPixmap());
        m_logo->setText(tr("No logo"));
        return;
    }
    // The preview fits a quarter-size box with the logo's aspect ratio kept.
    m_logo->setPixmap(QPixmap::fromImage(logo.scaled(
        LogoWidthPx / 4, LogoHeightPx / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool QuoteDialog::loadLogo(const QString &path)
{
    // Every refusal shows the warning and returns false, leaving the previous logo and
    // m_logoChanged as they were.
    const auto refuse = [this, &path](const QString &why) {
        WarningBox::show(this, tr("The logo %1 cannot be used: %2. The logo is unchanged.")
                                   .arg(QDir::toNativeSeparators(path), why));
        return false;
    };
    QImageReader reader(path);
    // Orientation stored in the file is applied, so a rotated photo is read upright.
    reader.setAutoTransform(true);
    // The format the reader detects decides both whether the file is accepted and whether it is
    // drawn as SVG.
    const QByteArray format = reader.format();
    // A folder or a missing path is refused before any reading is tried.
    if (!QFileInfo(path).isFile())
        return refuse(tr("there is no such file"));
    if (!logoFormats().contains(format))
        return refuse(
            tr("it is not a %1 image")
                .arg(logoFormats().contains("svg") ? tr("PNG, JPEG or SVG") : tr("PNG or JPEG")));
    // The kept logo is at most twice the printed size in each direction.
    const QSize box(LogoWidthPx * KeptScale, LogoHeightPx * KeptScale);
    // A drawing is drawn at the size kept; a picture keeps its own pixels.
    if (format == "svg" && reader.size().isValid())
        reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(reader.errorString());
    // For example, an image three box-widths wide and one box-height tall is brought to the box's
    // width and a third of its height.
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Whatever the source format, the logo is kept as PNG bytes encoded in memory.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return refuse(tr("it cannot be converted"));
    // The logo is replaced and marked changed only after every check and the encoding have
    // succeeded.
    m_logoPng = png;
    m_logoChanged = true;
    // The preview shows the image as it will be kept, after any scaling.
    showLogo(image);
    return true;
}

void QuoteDialog::chooseLogo()
{
    QStringList patterns;
    for (const QByteArray &format : logoFormats()) {
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
        // JPEG files are offered under both extensions; with all three formats the filter is
        // "*.png *.jpeg *.jpg *.svg".
        if (format == "jpeg")
            patterns << QStringLiteral("*.jpg");
    }
    // The pictures folder where there is one, else the documents, else home.
    QFileDialog dialog(
        this, tr("Choose Logo"),
        DialogFolder::startIn(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
        tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    dialog.setObjectName(QStringLiteral("LogoFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only one file that already exists can be picked.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        loadLogo(dialog.selectedFiles().constFirst());
}

void QuoteDialog::removeLogo()
{
    // An empty PNG together with the changed flag is what QuoteBook::keepLogo() takes as removing
    // the logo.
    m_logoPng.clear();
    m_logoChanged = true;
    showLogo(QImage());
}
