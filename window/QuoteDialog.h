#pragma once

#include "estimate/Quote.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Quote Details": the company (every plan's) and its logo above the plan's
// customer, site, quote number and notes. Every field may stay empty.
class QuoteDialog : public QDialog
{
    Q_OBJECT

public:
    QuoteDialog(const rp::CompanyDetails &company, const QImage &logo,
                const rp::QuoteDetails &details, QWidget *parent = nullptr);

    rp::CompanyDetails company() const;
    rp::QuoteDetails details() const;
    // Whether a logo was chosen or removed; then logoPng() is the new one,
    // empty when removed.
    bool logoChanged() const { return m_logoChanged; }
    const QByteArray &logoPng() const { return m_logoPng; }

    // Takes the image as the logo, brought to the size the page shows. A file
    // that is not a PNG, JPEG or SVG image, or cannot be read, is named in a
    // warning and the logo stays as it was. Whether it was taken.
    bool loadLogo(const QString &path);

    // The logo's largest size in pixels: 40 mm x 20 mm at 300 dots per inch.
    static constexpr int LogoWidthPx = 472;
    static constexpr int LogoHeightPx = 236;

private slots:
    void chooseLogo();
    void removeLogo();

private:
    void showLogo(const QImage &logo);

    QLineEdit *m_name;
    std::array<QLineEdit *, 3> m_address;
    QLineEdit *m_phone;
    QLineEdit *m_email;
    QLabel *m_logo;
    QLineEdit *m_customer;
    QLineEdit *m_site;
    QLineEdit *m_number;
    QPlainTextEdit *m_notes;
    bool m_logoChanged = false;
    QByteArray m_logoPng;
};
