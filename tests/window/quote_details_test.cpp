// "Quote Details..." as a user reaches it: the menu bar's Report menu by its
// keys, the fields typed and walked with Tab, Enter to accept. The details
// head the copy, the saved PDF and the plan file; the company is kept for
// every plan, a logo that cannot be read changes nothing.

#include "tests/support/FileSupport.h"
#include "tests/support/ModalSupport.h"
#include "tests/support/NvrEstimateFixture.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "window/QuoteBook.h"
#include "window/QuoteDialog.h"

#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>

using namespace testsupport;

namespace {

// What "Copy Report" copies for enterEstimate() with no quote details.

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// A field of the dialog, what Tab reaches in it, and what is typed there.
struct Step {
    const char *field;
    QString typed;
};

// Every field in Tab's order; the logo's buttons are passed over.
const QList<Step> Typed = {
    {"CompanyName", "Acme Security"},
    {"CompanyAddress1", "1 High Street"},
    {"CompanyAddress2", ""},
    {"CompanyAddress3", "Springfield"},
    {"CompanyPhone", "+1 555 0100"},
    {"CompanyEmail", "sales@acme.example"},
    {"ChooseLogoButton", ""},
    {"RemoveLogoButton", ""},
    {"QuoteCustomer", "Jo Bloggs"},
    {"QuoteSite", "Warehouse 7"},
    {"QuoteNumber", "Q-2026-041"},
};

const QString QuoteLines = "Company\tAcme Security\n"
                           "Address\t1 High Street\n"
                           "Address\tSpringfield\n"
                           "Phone\t+1 555 0100\n"
                           "E-mail\tsales@acme.example\n"
                           "Customer\tJo Bloggs\n"
                           "Site\tWarehouse 7\n"
                           "Quote Number\tQ-2026-041\n"
                           "Date\t%1\n"
                           "Notes\tTwo lines\n";

// An image file of the size given, in the format its name ends in.
bool writeImage(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QPainter(&image).fillRect(QRect(QPoint(), size / 2), Qt::yellow);
    return image.save(path);
}

// The logo as kept: its file's bytes, empty when there is none.
QByteArray keptLogo()
{
    QFile file(logoFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return program + " failed: " + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The line of the text that starts with the words, blanks collapsed.
QString lineOf(const QString &text, const QString &start)
{
    for (const QString &line : text.split('\n')) {
        if (line.simplified().startsWith(start))
            return line.simplified();
    }
    return QString();
}

} // namespace

class QuoteDetailsTest : public WindowTest
{
    Q_OBJECT

    QTemporaryDir folder;

#ifdef Q_OS_WIN
    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
#else
    QString documents() const { return folder.filePath("Documents"); }
#endif
    QString inDocuments(const QString &name) const { return QDir(documents()).filePath(name); }

    void enterEstimate() { enterNvrEstimate(*form); }

    // Alt+R opens the menu bar's Report menu, Q takes "Quote Details...";
    // act runs in the dialog once it is in front.
    void quoteDetails(std::function<void(QuoteDialog *)> act)
    {
        regainActivation(form.get());
        auto *menu = find<QMenu>(*form, "ReportMenu");
        QWidget *focus = QApplication::focusWidget();
        whenModalOpens<QuoteDialog>(std::move(act));
        QTest::keyClick(focus ? focus : form.get(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, Qt::Key_Q);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

    // The plan's quote details as the dialog shows them; Escape then closes it.
    rp::QuoteDetails shownDetails()
    {
        rp::QuoteDetails shown;
        quoteDetails([&shown](QuoteDialog *dialog) {
            const auto text = [dialog](const char *name) {
                return dialog->findChild<QLineEdit *>(name)->text().toStdString();
            };
            shown = {
                text("QuoteCustomer"), text("QuoteSite"), text("QuoteNumber"),
                dialog->findChild<QPlainTextEdit *>("QuoteNotes")->toPlainText().toStdString()};
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        return shown;
    }

    // The page's Report menu by a right click on its report, then the entry.
    void reportEntry(const QString &entry)
    {
        regainActivation(form.get());
        auto *group = find<QGroupBox>(*form, "NVRReportGroupBox");
        QMenu *menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        QVERIFY(menu);
        QAction *action = menuEntry(menu, entry);
        QVERIFY(action && action->isEnabled());
        clickEntry(menu, action);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    QString copied()
    {
        QGuiApplication::clipboard()->setText("before");
        reportEntry("Copy Report");
        return QGuiApplication::clipboard()->text();
    }

    // Types every field of Typed, checking that Tab lands where it should,
    // then notes on two lines, back to the quote number and Enter.
    static void typeAll(QuoteDialog *dialog)
    {
        for (const Step &step : Typed) {
            QWidget *focus = QApplication::focusWidget();
            QCOMPARE(focus ? focus->objectName() : QString(), QString(step.field));
            QTest::keyClicks(focus, step.typed);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QWidget *notes = QApplication::focusWidget();
        QCOMPARE(notes->objectName(), QString("QuoteNotes"));
        QTest::keyClicks(notes, "Two");
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, "lines");
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("QuoteNumber"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }

    // A logo chosen through "Choose Logo...": the file dialog opens in the
    // pictures folder where there is one (Windows has), else in the documents
    // folder, where the logos lie; the name is typed, with its folder when
    // the dialog opened elsewhere.
    void chooseLogo(const QString &name)
    {
        quoteDetails([this, name](QuoteDialog *dialog) {
            const QString pictures =
                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
            const bool hasPictures = !pictures.isEmpty() && QDir(pictures).exists();
            FileDialogSeen seen;
            answerFileDialog(seen, hasPictures ? QDir(documents()).filePath(name) : name);
            QTest::mouseClick(dialog->findChild<QPushButton *>("ChooseLogoButton"),
                              Qt::LeftButton);
            QVERIFY(seen.closed);
            QCOMPARE(seen.folder, hasPictures ? pictures : documents());
            QTest::keyClick(dialog->findChild<QLineEdit *>("CompanyName"), Qt::Key_Return);

        });
    }

    // "Save As..." by its keys, the file dialog answered with the path:
    // whether the dialog opened and closed.
    bool savedAsByKeys(const QString &path)
    {
        FileDialogSeen seen;
        answerFileDialog(seen, path);
        regainActivation(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
        return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }) && seen.closed;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A home of its own: documents start empty (the settings are the test's own).
        qputenv("HOME", QFile::encodeName(folder.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(folder.path()).mkpath("Documents"));
#ifdef Q_OS_WIN
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(QDir().mkpath(documents()));
#endif
    }

    void init()
    {
        QSettings().clear();
        QFile::remove(logoFile());
        QVERIFY(start());
    }

    void typedDetailsHeadTheCopy()
    {
        enterEstimate();
        QCOMPARE(copied(), CopiedNvr);

        quoteDetails(typeAll);
        QCOMPARE(copied(), QuoteLines.arg(today()) + CopiedNvr);
        // The company for every plan, the rest for this one.
        const rp::CompanyDetails company = QuoteBook::company();
        QCOMPARE(company, (rp::CompanyDetails{"Acme Security", {"1 High Street", "", "Springfield"},
                                              "+1 555 0100", "sales@acme.example"}));
        QCOMPARE(shownDetails(),
                 (rp::QuoteDetails{"Jo Bloggs", "Warehouse 7", "Q-2026-041", "Two\nlines"}));

        // Shown again as kept; every field emptied leaves the copy as it was.
        quoteDetails([](QuoteDialog *dialog) {
            for (const Step &step : Typed) {
                QWidget *focus = QApplication::focusWidget();
                if (auto *field = qobject_cast<QLineEdit *>(focus)) {
                    QCOMPARE(field->text(), step.typed);
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(field, Qt::Key_Delete);
                }
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            auto *notes = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
            QVERIFY(notes);
            QCOMPARE(notes->toPlainText(), "Two\nlines");
            QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(notes, Qt::Key_Delete);
            QTest::keyClick(notes, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(copied(), CopiedNvr);
        QVERIFY(QuoteBook::company().empty());
    }

    void escapeKeepsTheDetails()
    {
        quoteDetails([](QuoteDialog *) {
            QTest::keyClicks(QApplication::focusWidget(), "Not Kept Ltd");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(QuoteBook::company().empty());
        QVERIFY(shownDetails().empty());
    }

    void notesStopAtTheirLimit()
    {
        const QString longest(int(rp::QuoteNotesMaxChars) - 1, 'n');
        quoteDetails([&longest](QuoteDialog *dialog) {
            auto *notes = dialog->findChild<QPlainTextEdit *>("QuoteNotes");
            notes->setFocus(Qt::TabFocusReason);
            // Pasted as a user pastes: the clipboard, then Ctrl+V.
            QGuiApplication::clipboard()->setText(longest);
            QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(notes, "abc");
            QCOMPARE(notes->toPlainText(), longest + 'a');
            QTest::keyClick(notes, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(shownDetails().notes, (longest + 'a').toStdString());
    }

    void keptInThePlanFile()
    {
        enterEstimate();
        const QString path = inDocuments("customer.rplan");
        QVERIFY(savedAsByKeys(path));
        QVERIFY(!form->isWindowModified());

        // An edit of the plan's details is a change of the plan.
        quoteDetails(typeAll);
        QVERIFY(form->isWindowModified());
        regainActivation(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!form->isWindowModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains("  \"quote\": {\n"
                                "    \"customer\": \"Jo Bloggs\",\n"
                                "    \"site\": \"Warehouse 7\",\n"
                                "    \"number\": \"Q-2026-041\",\n"
                                "    \"notes\": \"Two\\nlines\"\n"
                                "  },\n"),
                 bytes.constData());
        // The company is the user's, not the plan's.
        QVERIFY(!bytes.contains("Acme"));

        // New forgets the plan's details; opening the file brings them back.
        regainActivation(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(shownDetails().empty());
        QVERIFY(form->openPlan(path));
        QCOMPARE(shownDetails(),
                 (rp::QuoteDetails{"Jo Bloggs", "Warehouse 7", "Q-2026-041", "Two\nlines"}));

        // Another start, another plan: the company is still there.
        finish();
        QVERIFY(start());
        quoteDetails([](QuoteDialog *dialog) {
            QCOMPARE(dialog->findChild<QLineEdit *>("CompanyName")->text(), "Acme Security");
            QCOMPARE(dialog->findChild<QLineEdit *>("QuoteCustomer")->text(), "");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    }

    void pdfShowsTheQuoteTheLogoAndTheWorking()
    {
        const QString logo = inDocuments("logo.png");
        // Four times as wide as high: 40 mm wide, 10 mm high on paper.
        QVERIFY(writeImage(logo, QSize(400, 100)));
        chooseLogo("logo.png");
        QVERIFY(!keptLogo().isEmpty());
        quoteDetails(typeAll);
        enterEstimate();

        const QString path = inDocuments("quote.pdf");
        FileDialogSeen seen;
        answerFileDialog(seen, path);
        reportEntry("Save Report as PDF...");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(QFileInfo::exists(path));
#ifdef Q_OS_WIN
        QSKIP("the PDF is written; poppler's pdftotext, which reads it back, is a Linux program: "
              "the Linux run checks its text");
#endif
        // Ligatures ("ﬁ") read as their letters.
        const QString text =
            run("pdftotext", {"-layout", path, "-"}).normalized(QString::NormalizationForm_KC);
        // The company block at the top, then the quote's lines.
        QCOMPARE(text.simplified().left(13), "Acme Security");
        for (const QString &line : {QString("1 High Street"), QString("Springfield"),
                                    QString("Phone: +1 555 0100"),
                                    QString("E-mail: sales@acme.example"),
                                    QString("Customer Jo Bloggs"), QString("Site Warehouse 7"),
                                    QString("Quote Number Q-2026-041"), "Date " + today(),
                                    QString("Notes Two lines")})
            QCOMPARE(lineOf(text, line), line);
        QVERIFY(text.indexOf("Quote Number") < text.indexOf("Recording Planner"));
        // The working last, with the first ticked channel's own figure.
        const QString flat = text.simplified();
        const int working = flat.indexOf("How these figures are worked out");
        QVERIFY(working > flat.indexOf("Full Record Time (Day)"));
        QVERIFY2(flat.indexOf("CH01's Data/Hour is these together: 0.676 GB/h.") > working,
                 qPrintable(flat));
        QVERIFY(flat.contains("952.320 GB usable, which at 3.304 GB/h lasts 288.220 hours"));

        // One image, 400 pixels over 40 mm: 254 pixels to the inch.
        const QStringList images = run("pdfimages", {"-list", path}).split('\n');
        QCOMPARE(images.size(), 4); // two header lines, the image, an empty last line
        const QStringList columns = images[2].simplified().split(' ');
        QCOMPARE(columns.value(3), "400");
        QCOMPARE(columns.value(4), "100");
        QVERIFY2(qAbs(columns.value(12).toInt() - 254) <= 2, qPrintable(images[2]));
    }

    void logoFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // empty when taken
        QTest::addColumn<QSize>("keptSize");  // the logo's size as kept, when taken
        const bool svg = QImageReader::supportedImageFormats().contains("svg");
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage image(60, 30, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(&buffer, "PNG");
        }
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImage image(60, 30, QImage::Format_RGB32);
            image.fill(Qt::green);
            image.save(&buffer, "JPEG");
        }
        const QString notAnImage =
            svg ? "it is not a PNG, JPEG or SVG image" : "it is not a PNG or JPEG image";
        QTest::newRow("PNG") << "a.png" << png << "" << QSize(60, 30);
        QTest::newRow("JPEG") << "a.jpg" << jpeg << "" << QSize(60, 30);
        QTest::newRow("text named .png")
            << "b.png" << QByteArray("not a picture\n") << notAnImage << QSize();
        // A picture is known by its content, not its name.
        QTest::newRow("GIF named .png")
            << "c.png"
            << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                          "\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00"
                          "\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                          43)
            << notAnImage << QSize();
        // An SVG is read where Qt's SVG image plugin is installed; elsewhere the
        // file dialog offers none, and one named as a PNG is refused.
        QTest::newRow("SVG")
            << (svg ? "d.svg" : "d.png")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                          "<rect width=\"40\" height=\"20\" fill=\"blue\"/></svg>")
            << (svg ? "" : notAnImage) << (svg ? QSize(944, 472) : QSize());
        QTest::newRow("PNG cut off") << "e.png" << png.left(png.size() / 2) << "*" << QSize();
        // Taller than twice the printed box (472 pixels): brought down to it.
        QByteArray tall;
        {
            QBuffer buffer(&tall);
            buffer.open(QIODevice::WriteOnly);
            QImage image(100, 1000, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(&buffer, "PNG");
        }
        QTest::newRow("PNG taller than kept") << "f.png" << tall << "" << QSize(47, 472);
    }

    void logoFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(QSize, keptSize);
        const QString older = inDocuments("older.png");
        QVERIFY(writeImage(older, QSize(80, 40)));
        chooseLogo("older.png");
        const QByteArray kept = keptLogo();
        QVERIFY(!kept.isEmpty());

        const QString path = inDocuments(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        WarningRecorder warnings;
        chooseLogo(name);
        if (refusal.isEmpty()) {
            QVERIFY(warnings.seen().empty());
            QVERIFY(keptLogo() != kept);
            // Kept as PNG at its own size, within the size kept for print.
            const QImage logo = QImage::fromData(keptLogo(), "PNG");
            QVERIFY(!logo.isNull());
            QVERIFY(logo.width() <= 2 * QuoteDialog::LogoWidthPx);
            QCOMPARE(logo.size(), keptSize);
            return;
        }
        QCOMPARE(int(warnings.seen().size()), 1);
        const QString text = warnings.seen().front().text;
        const QString start =
            "The logo " + QDir::toNativeSeparators(path) + " cannot be used: ";
        QVERIFY2(text.startsWith(start) && text.endsWith(". The logo is unchanged."),
                 qPrintable(text));
        if (refusal != "*")
            QCOMPARE(text.mid(start.size()).chopped(int(strlen(". The logo is unchanged."))),
                     refusal);
        QCOMPARE(keptLogo(), kept);
    }

    // A logo file gone by the time it is read, removed by another program as
    // the file dialog closed: named as missing, the logo kept.
    void missingLogoFileIsNamed()
    {
        const QString older = inDocuments("older.png");
        QVERIFY(writeImage(older, QSize(80, 40)));
        chooseLogo("older.png");
        const QByteArray kept = keptLogo();
        QVERIFY(!kept.isEmpty());
        const QString path = inDocuments("gone.png");
        QVERIFY(writeImage(path, QSize(80, 40)));
        WarningRecorder warnings;
        quoteDetails([path](QuoteDialog *dialog) {
            whenModalOpens<QFileDialog>([path](QFileDialog *files) {
                QObject::connect(files, &QFileDialog::fileSelected, files,
                                 [path] { QFile::remove(path); });
                QLineEdit *name = files->findChild<QLineEdit *>("fileNameEdit");
                name->selectAll();
                QTest::keyClick(name, Qt::Key_Delete);
                QTest::keyClicks(name, path);
                QAbstractButton *open =
                    files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
                if (!QTest::qWaitFor([open] { return open->isEnabled(); }, 2000))
                    qFatal("Open stayed disabled");
                QTest::mouseClick(open, Qt::LeftButton);
            });
            QTest::mouseClick(dialog->findChild<QPushButton *>("ChooseLogoButton"), Qt::LeftButton);
            QTest::keyClick(dialog->findChild<QLineEdit *>("CompanyName"), Qt::Key_Return);
        });
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(int(warnings.seen().size()), 1);
        QCOMPARE(warnings.seen().front().text,
                 "The logo " + QDir::toNativeSeparators(path)
                     + " cannot be used: there is no such file. The logo is unchanged.");
        QCOMPARE(keptLogo(), kept);
    }

    // Customer, site and number take 200 characters, however many are pasted.
    void quoteFieldsStopAtTheirLimit()
    {
        QGuiApplication::clipboard()->setText(QString(201, 'x'));
        QStringList lengths;
        quoteDetails([&lengths](QuoteDialog *dialog) {
            for (const char *name : {"QuoteCustomer", "QuoteSite", "QuoteNumber"}) {
                auto *field = dialog->findChild<QLineEdit *>(name);
                field->setFocus(Qt::TabFocusReason);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                lengths << QString("%1 %2").arg(name).arg(field->text().size());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(lengths, (QStringList{"QuoteCustomer 200", "QuoteSite 200", "QuoteNumber 200"}));
    }

    // Blanks around a field are not part of it; a field of blanks is empty:
    // it adds no line, and changes no saved plan.
    void blanksAroundAFieldAreDropped()
    {
        enterEstimate();
        const QString path = inDocuments("blanks.rplan");
        QVERIFY(savedAsByKeys(path));

        const auto enter = [](const char *field, const QString &text) {
            return [field, text](QuoteDialog *dialog) {
                auto *edit = dialog->findChild<QLineEdit *>(field);
                edit->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(edit, text);
                QTest::keyClick(edit, Qt::Key_Return);
            };
        };
        quoteDetails(enter("QuoteSite", "   "));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(copied(), CopiedNvr);

        quoteDetails(enter("QuoteCustomer", "  Jo Bloggs  "));
        QVERIFY(form->isWindowModified());
        QCOMPARE(copied(), "Customer\tJo Bloggs\nDate\t" + today() + "\n" + CopiedNvr);
        QCOMPARE(shownDetails(), (rp::QuoteDetails{"Jo Bloggs", "", "", ""}));
    }

    // The logo as the program finds it at start: none on a fresh profile; its
    // file; a file that is no picture, which is no logo; the bytes version
    // 1.1.0 kept in the settings, where they stay when they cannot be moved to
    // the file, and which are the logo while they are there. The dialog and
    // the report show it; "Remove Logo" leaves neither file nor bytes.
    void logoAsFound_data()
    {
        QTest::addColumn<QByteArray>("file");    // the file's bytes; no file when empty
        QTest::addColumn<QByteArray>("setting"); // company/logo's bytes; none when empty
        QTest::addColumn<QColor>("shown");       // the logo's colour; invalid for none
        QTest::newRow("fresh profile") << QByteArray() << QByteArray() << QColor();
        QTest::newRow("logo file") << pngOf(Qt::red, {60, 30}) << QByteArray() << QColor(Qt::red);
        QTest::newRow("file that is no picture")
            << QByteArray("not a picture\n") << QByteArray() << QColor();
        QTest::newRow("file cut off") << pngOf(Qt::red, {60, 30}).left(40) << QByteArray() << QColor();
        QTest::newRow("1.1.0 logo left in the settings")
            << QByteArray() << pngOf(Qt::blue, {60, 30}) << QColor(Qt::blue);
        QTest::newRow("1.1.0 logo beside a file")
            << pngOf(Qt::red, {60, 30}) << pngOf(Qt::blue, {60, 30}) << QColor(Qt::blue);
    }

    void logoAsFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, setting);
        QFETCH(QColor, shown);
        // Found as the program starts: the window that init() opened goes.
        finish();
        if (!file.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(logoFile()).path()));
            QFile kept(logoFile());
            QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(file) == file.size());
        }
        if (!setting.isEmpty())
            QSettings().setValue("company/logo", setting);
        QVERIFY(start());
        enterEstimate();
        QCOMPARE(copied(), shown.isValid() ? "Date\t" + today() + "\n" + CopiedNvr : CopiedNvr);

        quoteDetails([shown](QuoteDialog *dialog) {
            for (const char *name : {"CompanyName", "CompanyAddress1", "CompanyAddress2",
                                     "CompanyAddress3", "CompanyPhone", "CompanyEmail"})
                QCOMPARE(dialog->findChild<QLineEdit *>(name)->text(), QString());
            auto *preview = dialog->findChild<QLabel *>("LogoPreview");
            if (shown.isValid()) {
                const QImage image = preview->pixmap().toImage();
                QCOMPARE(QColor(image.pixel(image.rect().center())), shown);
            } else {
                QCOMPARE(preview->text(), "No logo");
            }
            QTest::mouseClick(dialog->findChild<QPushButton *>("RemoveLogoButton"), Qt::LeftButton);
            QTest::keyClick(dialog->findChild<QLineEdit *>("CompanyName"), Qt::Key_Return);
        });
        QVERIFY(!QFileInfo::exists(logoFile()));
        QVERIFY(!QSettings().contains("company/logo"));
        QCOMPARE(copied(), CopiedNvr);
    }

    // A data folder that takes no file: the logo chosen is named with the
    // reason and not kept; the logo stays as it was, 1.1.0's bytes in the
    // settings too.
    void logoThatCannotBeKept()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names the data folder itself, whatever XDG_DATA_HOME says: the Linux run "
              "checks this");
#endif
        QSettings().setValue("company/logo", pngOf(Qt::blue, {60, 30}));
        const QString notAFolder = folder.filePath("not-a-folder");
        {
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
        // The data folder under a file, where no folder can be made.
        qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
        const QString unwritable = logoFile();
        QVERIFY(writeImage(inDocuments("new.png"), QSize(80, 40)));
        WarningRecorder warnings;
        chooseLogo("new.png");
        QCOMPARE(int(warnings.seen().size()), 1);
        const QString text = warnings.seen().front().text;
        QVERIFY2(text.startsWith("The logo could not be kept as "
                                 + QDir::toNativeSeparators(unwritable) + " (")
                     && text.endsWith("). The logo is unchanged."),
                 qPrintable(text));
        QVERIFY(!QFileInfo::exists(unwritable));
        QCOMPARE(QSettings().value("company/logo").toByteArray(), pngOf(Qt::blue, {60, 30}));

        enterEstimate();
        QCOMPARE(copied(), "Date\t" + today() + "\n" + CopiedNvr);
    }

    void removedLogoLeavesTheQuote()
    {
        const QString logo = inDocuments("logo.png");
        QVERIFY(writeImage(logo, QSize(80, 40)));
        chooseLogo("logo.png");
        QVERIFY(!keptLogo().isEmpty());
        quoteDetails([](QuoteDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>("RemoveLogoButton"),
                              Qt::LeftButton);
            QTest::keyClick(dialog->findChild<QLineEdit *>("CompanyName"), Qt::Key_Return);
        });
        QVERIFY(!QFileInfo::exists(logoFile()));
        enterEstimate();
        // With no logo and no field, no date either: the copy as without details.
        QCOMPARE(copied(), CopiedNvr);
    }
};

RP_TEST_MAIN(QuoteDetailsTest)
#include "quote_details_test.moc"
