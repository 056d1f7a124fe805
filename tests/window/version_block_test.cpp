// The caption's version from a version block: major, minor and release of the
// file version, the bare title when the block is missing or is not one. On
// Windows this program carries a block of its own, version 2.15.0.7, and reads
// it as the window does.

#include "tests/support/TestMain.h"
#include "window/MainWindow.h"
#include "window/VersionBlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

struct Block {
    // 92 is exactly what bytesOf writes: a 6-byte header, 30 bytes of key, a 2-byte terminator, 2
    // bytes of padding, then the 52-byte fixed part that valueLength counts, starting at offset
    // 40.
    quint16 length = 92;
    quint16 valueLength = 52;
    // Written character by character without its terminator, which bytesOf adds or replaces
    // according to keyTerminated.
    const char16_t *key = u"VS_VERSION_INFO";
    quint32 signature = 0xFEEF04BD;
    // Major, minor, release and build, in the order withParts fills them.
    quint16 parts[4] = {1, 0, 2, 0};
    // False writes 'X' where the terminating zero belongs, so the length and the offset of the
    // fixed part stay the same.
    bool keyTerminated = true;
};

// Appends the value as two little-endian bytes, the block's byte order, whatever the host's order.
void putWord(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void putDword(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// A version block as a resource compiler lays it out: lengths and type, the
// UTF-16 key with its terminator, padding to 32 bits, then the fixed part.
QByteArray bytesOf(const Block &block)
{
    QByteArray bytes;
    putWord(bytes, block.length);
    putWord(bytes, block.valueLength);
    putWord(bytes, 0);
    for (const char16_t *c = block.key; *c; ++c)
        putWord(bytes, *c);
    putWord(bytes, block.keyTerminated ? 0 : u'X');
    // Header and terminated key end at offset 38; this word moves the fixed part to offset 40, a
    // multiple of four.
    putWord(bytes, 0);
    // The 'wrong signature' row changes only the lowest bit of this value, and that alone must
    // make the block unreadable.
    putDword(bytes, block.signature);
    putDword(bytes, 0x00010000);
    for (int twice = 0; twice < 2; ++twice) { // file version, then product version
        putDword(bytes, quint32(block.parts[0]) << 16 | block.parts[1]);
        putDword(bytes, quint32(block.parts[2]) << 16 | block.parts[3]);
    }
    // The rest of the fixed part, written as constants that no row varies, brings the block to 92
    // bytes.
    for (quint32 rest : {0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u})
        putDword(bytes, rest);
    return bytes;
}

Block withParts(quint16 major, quint16 minor, quint16 release, quint16 build)
{
    Block block;
    block.parts[0] = major;
    block.parts[1] = minor;
    block.parts[2] = release;
    block.parts[3] = build;
    return block;
}

// Chains the parser and the window's title formatting, so each row checks both the version string
// and the caption built from it.
QString captionOf(const QByteArray &block)
{
    return MainWindow::captionFromVersion(VersionBlock::fileVersion(block));
}

} // namespace

class VersionBlockTest : public QObject
{
    Q_OBJECT

private slots:
    void versionFromBlockBytes_data();
    void versionFromBlockBytes();
    void captionOfTheRunningProgram();
    void fileWithoutBlock_data();
    void fileWithoutBlock();
};

void VersionBlockTest::versionFromBlockBytes_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("caption");

    // The row is built from the build's own version macros, so it follows each release without
    // edits. The shown version is pasted next to a literal, so it must be a string literal.
    QTest::newRow("this release") << bytesOf(withParts(RP_VERSION_PARTS)) << RP_FILE_VERSION
                                  << "Recording Planner " RP_SHOWN_VERSION;
    QTest::newRow("build number read, never shown")
        << bytesOf(withParts(2, 15, 0, 7)) << "2.15.0.7" << "Recording Planner 2.15.0";
    // Each part holds 16 bits, so 65535 is the most it can take; the expected strings rule out
    // reading a part as signed, which would give -1.
    QTest::newRow("largest parts") << bytesOf(withParts(65535, 65535, 65535, 65535))
                                   << "65535.65535.65535.65535"
                                   << "Recording Planner 65535.65535.65535";
    // As Windows's GetFileVersionInfoW returned it for a program built with version 2.15.0.7.
    QFile sample(QStringLiteral(RP_VERSION_BLOCK_SAMPLE));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QTest::newRow("read from a program")
        << sample.readAll() << "2.15.0.7" << "Recording Planner 2.15.0";
    QByteArray followed = bytesOf(withParts(3, 1, 4, 1)) + QByteArray(200, 'x');
    // Rewrites the leading length word to 292 so the declared length covers the trailing bytes;
    // the version must still come from the first 92.
    qToLittleEndian<quint16>(92 + 200, followed.data());
    QTest::newRow("string tables after the fixed part")
        << followed << "3.1.4.1" << "Recording Planner 3.1.4";

    QTest::newRow("no block") << QByteArray() << "" << "Recording Planner";
    // 80 bytes keep the header, key and signature, but end 12 bytes short of the fixed part's end
    // at 92.
    QTest::newRow("cut inside the fixed part")
        << bytesOf(Block()).left(80) << "" << "Recording Planner";
    Block longer;
    longer.length = 93;
    QTest::newRow("length beyond the bytes") << bytesOf(longer) << "" << "Recording Planner";
    Block noValue;
    noValue.valueLength = 0;
    QTest::newRow("no fixed part") << bytesOf(noValue) << "" << "Recording Planner";
    Block otherKey;
    otherKey.key = u"VS_VERSION_INFX";
    QTest::newRow("other key") << bytesOf(otherKey) << "" << "Recording Planner";
    Block unterminated;
    unterminated.keyTerminated = false;
    QTest::newRow("key not terminated") << bytesOf(unterminated) << "" << "Recording Planner";
    Block unsigned_;
    unsigned_.signature = 0xFEEF04BC;
    QTest::newRow("wrong signature") << bytesOf(unsigned_) << "" << "Recording Planner";
}

void VersionBlockTest::versionFromBlockBytes()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, fileVersion);
    QFETCH(QString, caption);
    QCOMPARE(VersionBlock::fileVersion(block), fileVersion);
    QCOMPARE(captionOf(block), caption);
}

void VersionBlockTest::captionOfTheRunningProgram()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows executables carry a version block; elsewhere the caption shows the "
          "build's version, which form_test checks");
#endif
    // The title is read straight after construction, so the window sets it while being built,
    // without being shown.
    MainWindow form;
    QCOMPARE(form.windowTitle(), QString("Recording Planner 2.15.0"));
}

void VersionBlockTest::fileWithoutBlock_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inTemporaryFolder");
#ifdef RP_EXE_WITHOUT_BLOCK
    QTest::newRow("executable without a version block")
        << QStringLiteral(RP_EXE_WITHOUT_BLOCK) << false;
#endif
    QTest::newRow("not an executable") << QStringLiteral("notes.txt") << true;
    // Never created, so the read has no file at all.
    QTest::newRow("no such file") << QStringLiteral("missing.exe") << true;
}

void VersionBlockTest::fileWithoutBlock()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows executables carry a version block; there is no file to read one from");
#endif
    QFETCH(QString, path);
    QFETCH(bool, inTemporaryFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile notes(dir.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    // Text that looks like a version, to show that a file's contents alone give no version.
    notes.write("Recording Planner 9.9.9.9\r\n");
    notes.close();

    // Relative names resolve inside the temporary folder, where only notes.txt exists.
    const QString file = inTemporaryFolder ? dir.filePath(path) : path;
    QCOMPARE(captionOf(VersionBlock::read(file)), QString("Recording Planner"));
    // The program reading itself sees a block, so an empty read above is the file's doing.
    QVERIFY(!VersionBlock::read(QCoreApplication::applicationFilePath()).isEmpty());
}

RP_TEST_MAIN(VersionBlockTest)
#include "version_block_test.moc"
