// The NVR report under a German locale: figures use its decimal comma, and a
// typed bitrate may use it as well as the point ("1,5Mbps" and "1.5Mbps" are 1.5).
// The window reads the system locale, which Qt takes from the environment
// once, so this runs as its own program with the locale set before start-up.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "window/ReportLabels.h"

#include <QApplication>
#include <QLocale>

#include <memory>

using namespace testsupport;

class NvrLocaleTest : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QLocale::system().decimalPoint() != QLatin1String(","))
            QSKIP("the German locale is not available to Qt here");
    }

    void decimalComma_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>(
            "expected"); // row 1, per hour, full record hours, bitrate line
        QTest::addColumn<QString>("warning");

        QTest::newRow("point in the text")
            << "1.5Mbps" << QStringList{"0,629", "0,635", "365,941", "1,5Mbps / 16,0Mbps"}
            << QString();
        QTest::newRow("comma in the text")
            << "1,5Mbps" << QStringList{"0,629", "0,635", "365,941", "1,5Mbps / 16,0Mbps"}
            << QString();
        QTest::newRow("disk size with a comma")
            << "1.5Mbps" << QStringList{"0,629", "0,635", "2248,342", "1,5Mbps / 16,0Mbps"}
            << QString();
        QTest::newRow("over the limit")
            << "17.5Mbps" << QStringList{"7,334", "7,341", "31,672", "17,5Mbps / 16,0Mbps"}
            << "Total Bitrate is 16,0Mbps, please reset.";
    }

    void decimalComma()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);

        WarningRecorder warnings;

        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
        click(find<QCheckBox>(*form, "NVRRecordSubStreamCheckBox"));
        click(find<QCheckBox>(*form, "NVRRecordMobileStreamCheckBox"));
        for (int ch = 2; ch <= 4; ++ch)
            click(find<QCheckBox>(*form, "NVRCheckBox" + two(ch)));
        typeInto(find<EditComboBox>(*form, "NVRComboBox01"), typed);
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        if (QByteArray(QTest::currentDataTag()).contains("disk")) {
            typeInto(find<EditComboBox>(*form, "DiskSizeComboBox"), "1,5TB");
            click(find<QPushButton>(*form, "NVRCalculateBtn"));
        }

        QStringList shown;
        for (const char *name : {"NVRHourDataLabel01", "NVRHourTotalDataValueLabel",
                                 "NVRFullRecordTimeValueLabel", "NVRTotalBitRateValueLabel"})
            shown << find<QLabel>(*form, name)->text();
        QCOMPARE(shown, expected);
        QCOMPARE(warnings.seen().size(), warning.isEmpty() ? 0u : 1u);
        if (!warning.isEmpty())
            QCOMPARE(warnings.seen().front().text, warning);
    }

    // A number with the locale's comma reads, so leaving its field leaves no
    // mark; a text that still reads as nothing is marked.
    void marksFollowTheLocalesSeparator_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        const QString bitrate = "a bitrate such as 2.0Mbps";
        const QString disk = "a disk size such as 250GB or 2.0TB";
        QTest::newRow("bitrate, comma") << "NVRComboBox01" << "1,5Mbps" << QString();
        QTest::newRow("bitrate, point") << "NVRComboBox01" << "1.5Mbps" << QString();
        QTest::newRow("bitrate, two numbers") << "NVRComboBox01" << "1 5Mbps" << bitrate;
        QTest::newRow("hot-key bitrate, comma") << "NVRSelectALLComboBox" << "2,5Mbps" << QString();
        QTest::newRow("disk size, comma") << "DiskSizeComboBox" << "1,5TB" << QString();
        QTest::newRow("disk size, comma and no unit") << "DiskSizeComboBox" << "1,5" << disk;
    }

    void marksFollowTheLocalesSeparator()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
        click(find<QPushButton>(*form, "NVRCalculateBtn")); // shows the disk size
        EditComboBox *box = find<EditComboBox>(*form, field);
        typeInto(box, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->accessibleDescription(), hint);
        QCOMPARE(box->toolTip(), hint);
    }
};

int main(int argc, char **argv)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    const testsupport::PrivateSettings settings;
    QApplication app(argc, argv);
    NvrLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "nvr_locale_test.moc"
