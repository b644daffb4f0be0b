/*
 * Tests the info, dump and diff commands and the program's refusals by running it as a child
 * process, with a fresh pair of folders for each test, which init() sets up through CliRoom. Two
 * groups run in the test process instead. ImageDifferences is called on images read as Open reads
 * them, to tie each byte and each bit to one named field. ChoosePort is called for "--device auto"
 * with a fake catalog of serial ports. The refusal tests check the exit status, the message on
 * standard error, empty standard output and that the work folder gained nothing.
 */
#include "BandPlan.h"
#include "CliProcess.h"
#include "DataFileInput.h"
#include "ExitStatus.h"
#include "ImageDiff.h"
#include "PortCatalog.h"
#include "PortChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Hands ChoosePort a fixed list of ports in place of the system's.
class FakeCatalog : public PortCatalog
{
public:
    explicit FakeCatalog(const QList<SerialPortEntry> &entries) : m_entries(entries) {}
    QList<SerialPortEntry> ports() const override { return m_entries; }

private:
    QList<SerialPortEntry> m_entries;
};

// An entry with a description, a maker string and USB vendor and product IDs, so the port choice
// lists it as a USB adapter; only the device path varies.
SerialPortEntry UsbAdapter(const QString &device)
{
    return {device, QStringLiteral("USB-Serial Controller"), QStringLiteral("Prolific"), QString(), 0x067b, 0x2303};
}


// A data file's bytes as Open takes them in, the band named by byte 1.
LoadedImage Opened(const QByteArray &bytes)
{
    // Sets the band variables for DefaultBand first, then lets BandFromOpenedImage read the band
    // from the image.
    LoadedImage loaded;
    std::copy(bytes.cbegin(), bytes.cend(), loaded.image.begin());
    SetBandVariables(loaded.band, DefaultBand);
    loaded.band.FreqBand = DefaultBand;
    BandFromOpenedImage(loaded.image, loaded.band);
    return loaded;
}

// A port with only a device path and no USB IDs, which the port choice lists as "not USB".
const SerialPortEntry BuiltIn{QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), std::nullopt,
                              std::nullopt};

} // namespace

// Lets QList<SerialPortEntry> serve as a column of the test data.
Q_DECLARE_METATYPE(QList<SerialPortEntry>)

class TestCliFiles : public QObject, private CliRoom
{
    Q_OBJECT

private slots:
    void init();

    void infoShowsWhatTheEditorsShow();
    void dumpShowsTheDiagnosticRows();
    void diff_data();
    void diff();
    void diffNamesTheFieldOfEachByte_data();
    void diffNamesTheFieldOfEachByte();
    void everyBitBelongsToOneField();

    void refusals_data();
    void refusals();
    void pathsThatAreNoFile_data();
    void pathsThatAreNoFile();
    void unreadableFileForAnOrdinaryUser();
    void longFileOpensWithANote();
    void portAdviceNamesTheOptions_data();
    void portAdviceNamesTheOptions();

    void deviceAuto_data();
    void deviceAuto();
};

void TestCliFiles::init()
{
    fresh();
}

void TestCliFiles::infoShowsWhatTheEditorsShow()
{
    // Band 1; channel 2: CTCSS 250.3 at 6.25 kHz offset; channel 16 off.
    QVERIFY(WriteBytes(path("v.K48"), DataFileBytes(1, {{22, 0x13}, {23, 38}, {78, 0x00}, {4, 7}})));
    const CliResult result = cli({"info", path("v.K48")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    const QStringList lines = result.out.split(u'\n');
    QCOMPARE(lines[0], "Band:             VHF 150-174, IF +45 MHz");
    QCOMPARE(lines[1], "Radio name:       \"TORVALE COMMS  \"");
    // Channel 16 is switched off, yet the count byte still says 16.
    QCOMPARE(lines[2], "Channel count:    16");
    QCOMPARE(lines[3], "Scan speed:       70mS");
    QCOMPARE(lines[4], "CTCSS dwell time: 250mS");
    QCOMPARE(lines[5], "DCS dwell time:   340mS");
    QCOMPARE(lines[7], "Ch  In Use  RX Frequency  VHF Offset  Squelch Type  Code");
    QCOMPARE(lines[8], " 1  yes     160.61000     off         Carrier       ----");
    // 0x13 sets in-use bit 0, squelch bit 1 and offset bit 4, so channel 2 shows the offset on;
    // byte 23 gives its tone.
    QCOMPARE(lines[9], " 2  yes     212.01250     on          CTCSS         250.3");
    // Byte 78 at zero clears channel 16's in-use bit.
    QCOMPARE(lines[23], "16  no      160.61000     off         Carrier       ----");
    // Outside band 1 the offset column is not shown, as in the editor.
    QVERIFY(WriteBytes(path("u.K48"), DataFileBytes(3, {{18, 0x0F}, {19, 82}})));
    const QStringList uhf = cli({"info", path("u.K48")}).out.split(u'\n');
    QCOMPARE(uhf[0], "Band:             UHF 450-470, IF -45 MHz");
    QCOMPARE(uhf[7], "Ch  In Use  RX Frequency  Squelch Type  Code");
    QCOMPARE(uhf[8], " 1  yes     460.61250     INV DCS       754");
}

void TestCliFiles::dumpShowsTheDiagnosticRows()
{
    // Byte 0 at 0x21 and byte 15 at 0x7F appear in the text column as "!" and as 0x7F itself; byte
    // 16 opens row 01.
    QVERIFY(WriteBytes(path("d.K48"), DataFileBytes(2, {{0, 0x21}, {15, 0x7F}, {16, 0x80}})));
    const CliResult result = cli({"dump", path("d.K48")});
    QCOMPARE(result.status, 0);
    const QStringList lines = result.out.split(u'\n');
    QCOMPARE(lines.size(), 10); // heading, 8 rows, the end of the last line
    QCOMPARE(lines[0], "    0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");
    QCOMPARE(lines[1], "00 21 84 04 00 05 19 22 10 00 00 00 00 00 00 00 7F !.....\"........\x7F");
    QVERIFY(lines[2].startsWith("01 80 F1 01 00 8F F1 01 00"));
    // Row 07 holds bytes 112 to 127, the radio name and the checksum; the text column shows the
    // spaces and the zero byte as dots.
    QCOMPARE(lines[8], "07 54 4F 52 56 41 4C 45 20 43 4F 4D 4D 53 20 20 00 TORVALE.COMMS...");
}

void TestCliFiles::diff_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    const QByteArray band1 = DataFileBytes(1);
    // Identical files give status 0 and no lines.
    QTest::newRow("the same") << band1 << band1 << 0 << QStringList{};
    // A change to the checksum byte alone is not reported.
    QTest::newRow("checksum only") << band1 << DataFileBytes(1, {{127, 0x55}}) << 0 << QStringList{};
    // 151.25 MHz in band 1: N = (151.25 + 45) / 0.005 = 39250 = 0x9952.
    QTest::newRow("frequency and count")
        << band1 << DataFileBytes(1, {{24, 0x99}, {25, 0x52}, {7, 4}}) << 1
        << QStringList{"channel count: 16 -> 4", "channel 3 frequency: 160.61000 -> 151.25000"};
    QTest::newRow("fields of one byte")
        << band1 << DataFileBytes(1, {{18, 0x0F}, {19, 5}, {9, 0xAB}}) << 1
        << QStringList{"byte 9: 00 -> AB", "channel 1 squelch type: Carrier -> INV DCS",
                       "channel 1 code: ---- -> 043"};
    QTest::newRow("alike to the eye")
        << band1 << DataFileBytes(1, {{19, 9}}) << 1 << QStringList{"channel 1 code: ---- (00) -> ---- (09)"};
    QTest::newRow("band and name")
        << band1 << DataFileBytes(3, {{112, 'X'}}) << 1
        << QStringList{"band: VHF 150-174, IF +45 MHz -> UHF 450-470, IF -45 MHz",
                       "channel 16 frequency: 160.61000 -> 460.61250",
                       "radio name: \"TORVALE COMMS  \" -> \"XORVALE COMMS  \""};
}

void TestCliFiles::diff()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QStringList, lines);
    QVERIFY(WriteBytes(path("a.K48"), from));
    QVERIFY(WriteBytes(path("b.K48"), to));
    const CliResult result = cli({"diff", path("a.K48"), path("b.K48")});
    // The status is 0 when the files show no difference and 1 when they do.
    QTEST(result.status, "status");
    const QStringList shown = result.out.split(u'\n', Qt::SkipEmptyParts);
    // Every expected line is there, in image order.
    qsizetype at = 0;
    for (const QString &line : lines) {
        // Searching from just after the last match makes the expected lines appear in this order.
        const qsizetype found = shown.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + " in\n" + result.out));
        at = found + 1;
    }
    // With no expected lines the output must be empty.
    if (lines.isEmpty())
        QVERIFY(shown.isEmpty());
}

void TestCliFiles::diffNamesTheFieldOfEachByte_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line"); // empty: no difference shown

    QTest::newRow("0 reserved") << 1 << 0 << 0x21 << "byte 0: 00 -> 21";
    QTest::newRow("1 band") << 1 << 1 << 0x84 << "band: VHF 150-174, IF +45 MHz -> UHF 405-425, IF +45 MHz";
    // A byte 1 value that names no band is shown raw.
    QTest::newRow("1 no band") << 3 << 1 << 0x01
                               << "band: UHF 450-470, IF -45 MHz -> none (byte 1 = 01), IF -45 MHz";
    // Band 1 takes each channel's step from its offset bit, the others from byte 2.
    QTest::newRow("2 divider, band 1") << 1 << 2 << 8 << "reference divider high byte: 10 -> 8";
    QTest::newRow("2 divider, band 3") << 3 << 2 << 8
                                       << "reference divider high byte: 4 (channel step 12.5 kHz) -> "
                                          "8 (channel step 6.25 kHz)";
    // Zero leaves band 3 with no channel step.
    QTest::newRow("2 no step") << 3 << 2 << 0 << "reference divider high byte: 4 (channel step 12.5 kHz) -> "
                                                 "0 (no channel step)";
    // Byte 3 plays no part in any channel step.
    QTest::newRow("3 divider low byte") << 3 << 3 << 1 << "reference divider low byte: 0 -> 1";
    QTest::newRow("4 scan speed") << 1 << 4 << 7 << "scan speed: 50mS -> 70mS";
    QTest::newRow("5 CTCSS dwell") << 1 << 5 << 26 << "CTCSS dwell time: 250mS -> 260mS";
    QTest::newRow("6 DCS dwell") << 1 << 6 << 35 << "DCS dwell time: 340mS -> 350mS";
    QTest::newRow("7 channel count") << 1 << 7 << 4 << "channel count: 16 -> 4";
    QTest::newRow("8 reserved") << 1 << 8 << 0xAB << "byte 8: 00 -> AB";
    QTest::newRow("15 reserved") << 1 << 15 << 0x01 << "byte 15: 00 -> 01";
    // N = 0x99A2 = 39330: 39330 * 5 kHz - 45 MHz.
    QTest::newRow("16 frequency high byte") << 1 << 16 << 0x99 << "channel 1 frequency: 160.61000 -> 151.65000";
    QTest::newRow("17 frequency low byte") << 1 << 17 << 0x52 << "channel 1 frequency: 160.61000 -> 160.21000";
    QTest::newRow("18 bit 0") << 1 << 18 << 0x00 << "channel 1 in use: yes -> no";
    QTest::newRow("18 bits 1 to 3") << 1 << 18 << 0x03 << "channel 1 squelch type: Carrier -> CTCSS";
    QTest::newRow("18 bit 4") << 1 << 18 << 0x11 << "channel 1 VHF offset: off -> on";
    // 0x21 keeps the in-use bit and sets bit 5, which belongs to no field and is shown masked as
    // 20.
    QTest::newRow("18 bits 5 to 7") << 1 << 18 << 0x21 << "channel 1 unused flag bits: 00 -> 20";
    QTest::newRow("19 code") << 1 << 19 << 5 << "channel 1 code: ---- (00) -> ---- (05)";
    QTest::newRow("22 channel 2 flags") << 1 << 22 << 0x0F << "channel 2 squelch type: Carrier -> INV DCS";
    QTest::newRow("76 channel 16 frequency") << 1 << 76 << 0x99 << "channel 16 frequency: 160.61000 -> 151.65000";
    QTest::newRow("79 channel 16 code") << 1 << 79 << 5 << "channel 16 code: ---- (00) -> ---- (05)";
    QTest::newRow("80 reserved") << 1 << 80 << 0x01 << "byte 80: 00 -> 01";
    QTest::newRow("111 reserved") << 1 << 111 << 0x01 << "byte 111: 00 -> 01";
    // Bytes 112 to 126 are the radio name; byte 127 is the checksum, which shows no difference.
    QTest::newRow("112 name") << 1 << 112 << int('X') << "radio name: \"TORVALE COMMS  \" -> \"XORVALE COMMS  \"";
    QTest::newRow("126 name") << 1 << 126 << int('Z') << "radio name: \"TORVALE COMMS  \" -> \"TORVALE COMMS Z\"";
    QTest::newRow("127 checksum") << 1 << 127 << 0x55 << QString();
}

void TestCliFiles::diffNamesTheFieldOfEachByte()
{
    QFETCH(int, band);
    QFETCH(int, byte);
    QFETCH(int, value);
    QFETCH(QString, line);
    // Runs without the program: a band's default image against the same image with one byte set.
    const QStringList lines = ImageDifferences(Opened(DataFileBytes(band)),
                                               Opened(DataFileBytes(band, {{byte, quint8(value)}})));
    // Exactly one line, or none for the checksum row.
    QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{line});
}

// Each bit of bytes 0 to 126 shows as a difference of exactly one field.
void TestCliFiles::everyBitBelongsToOneField()
{
    const QByteArray band3 = DataFileBytes(3);
    // 127 bytes of 8 bits each make 1016 flips, each tested against the band 3 default.
    for (int byte = 0; byte < ImageOffset::Checksum; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            // XOR with 1 << bit flips that one bit and keeps the rest.
            const quint8 flipped = quint8(band3[byte]) ^ quint8(1U << bit);
            const QStringList lines = ImageDifferences(Opened(band3), Opened(DataFileBytes(3, {{byte, flipped}})));
            // When the count is not one, the message names the byte, the bit and the lines found.
            QVERIFY2(lines.size() == 1,
                     qPrintable(QStringLiteral("byte %1 bit %2: %3").arg(byte).arg(bit).arg(lines.join(u'|'))));
        }
    }
}

void TestCliFiles::refusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const int wrongUse = ExitStatus::WrongUse;
    QTest::newRow("no command") << QStringList{} << wrongUse << "Which command?";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << wrongUse << "Unknown command: frobnicate";
    // An unknown option before any command and one after a command give different wording.
    QTest::newRow("unknown option first") << QStringList{"--frob"} << wrongUse << "Unknown option: --frob";
    QTest::newRow("unknown option") << QStringList{"info", "--frob", "@/good.K48"} << wrongUse
                                    << "Unknown option 'frob'";
    QTest::newRow("missing argument") << QStringList{"info"} << wrongUse << "info takes FILE.";
    QTest::newRow("one file to diff") << QStringList{"diff", "@/good.K48"} << wrongUse << "diff takes A B.";
    QTest::newRow("too many") << QStringList{"ports", "x"} << wrongUse << "ports takes no arguments.";
    QTest::newRow("option without value") << QStringList{"verify", "@/good.K48", "--port"} << wrongUse
                                          << "Missing value after '--port'";
    QTest::newRow("port off 1 to 8") << QStringList{"verify", "@/good.K48", "--port", "9"} << wrongUse
                                     << "--port takes a number from 1 to 8, not \"9\".";
    QTest::newRow("port and device") << QStringList{"verify", "@/good.K48", "--port", "1", "--device", "/dev/x"}
                                     << wrongUse << "Give either --port or --device, not both.";
    QTest::newRow("no such file") << QStringList{"info", "@/none.K48"} << wrongUse << "File Not Found!";
    QTest::newRow("a folder") << QStringList{"dump", "@/folder.K48"} << wrongUse
                              << "The file @/folder.K48 could not be opened.\n@/folder.K48 is a folder, not a file.";
    QTest::newRow("wrong extension") << QStringList{"info", "@/good.bin"} << wrongUse << "Wrong File Type!";
    QTest::newRow("empty") << QStringList{"write", "--yes", "@/empty.K48"} << wrongUse
                           << "The file holds 0 bytes; a KLV-480 data file holds 128.";
    QTest::newRow("short") << QStringList{"diff", "@/good.K48", "@/short.K48"} << wrongUse
                           << "The file holds 100 bytes; a KLV-480 data file holds 128.";
    QTest::newRow("read without -o") << QStringList{"read"} << wrongUse << "read wants the file to write: -o FILE.";
    QTest::newRow("output folder missing") << QStringList{"read", "-o", "@/nowhere/r.K48"} << wrongUse
                                           << "nowhere does not exist.";
    QTest::newRow("output is a folder") << QStringList{"read", "-o", "@/folder.K48"} << wrongUse
                                        << "folder.K48 is a folder.";
    QTest::newRow("log folder missing") << QStringList{"write", "--yes", "--log", "@/nowhere/log", "@/good.K48"}
                                        << wrongUse << "nowhere does not exist.";
    // The child's standard input is a pipe, not a terminal, so write needs --yes.
    QTest::newRow("no terminal, no --yes") << QStringList{"write", "@/good.K48"} << wrongUse << "give --yes";
    // A plain file named as the device gives the PortNotOpened status rather than WrongUse.
    QTest::newRow("a device that is no serial line")
        << QStringList{"verify", "@/good.K48", "--device", "@/good.K48"} << int(ExitStatus::PortNotOpened)
        << "Error Opening Com Port\n@/good.K48 is a plain file, not a serial line.\n"
           "Name the cable's device instead (klv480-cli ports lists them).";
}

void TestCliFiles::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(path("good.K48"), DataFileBytes(1)));
    QVERIFY(WriteBytes(path("good.bin"), DataFileBytes(1)));
    QVERIFY(WriteBytes(path("empty.K48"), QByteArray()));
    QVERIFY(WriteBytes(path("short.K48"), DataFileBytes(1).left(100)));
    // A folder with a data file's extension.
    QVERIFY(QDir(folder()).mkdir("folder.K48"));
    arguments.replaceInStrings(QStringLiteral("@"), folder());
    message.replace(u'@', folder());

    const CliResult result = cli(arguments);
    QTEST(result.status, "status");
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    // Nothing written anywhere.
    QStringList entries = QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    entries.sort();
    QCOMPARE(entries, (QStringList{"empty.K48", "folder.K48", "good.K48", "good.bin", "short.K48"}));
}

void TestCliFiles::pathsThatAreNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what"); // as the refusal names it
    QTest::newRow("a folder") << "folder" << "a folder";
    QTest::newRow("a device") << "device" << "a device";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo" << "a FIFO (named pipe)";
    QTest::newRow("a socket") << "socket" << "a socket";
#endif
}

// Given as a data file or as a channel list, a path that is there but is no
// file is named for what it is; a FIFO is not opened, which would wait for a
// writer.
void TestCliFiles::pathsThatAreNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    // Each kind uses radio.K48 in the work folder, except the device, which uses /dev/null.
    QString target = path("radio.K48");
    if (kind == u"folder")
        QVERIFY(QDir(folder()).mkdir("radio.K48"));
    else if (kind == u"device")
        target = QStringLiteral("/dev/null");
#ifdef Q_OS_UNIX
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else
        QVERIFY(BindSocket(target));
#endif

    const QString refusal = QStringLiteral("The file %1 could not be opened.\n%1 is %2, not a file.\n")
                                .arg(QDir::toNativeSeparators(target), what);
    // The same path, given to info as a data file and to import-csv as a channel list, must give
    // the same refusal.
    for (const QStringList &arguments :
         {QStringList{"info", target}, QStringList{"import-csv", target, "--band", "1", "-o", path("out.K48")}}) {
        const CliResult result = cli(arguments);
        QCOMPARE(result.status, int(ExitStatus::WrongUse));
        QCOMPARE(result.err, refusal);
        QCOMPARE(result.out, QString());
    }
    // import-csv stops before writing its output.
    QVERIFY(!QFileInfo::exists(path("out.K48")));
}

void TestCliFiles::unreadableFileForAnOrdinaryUser()
{
#ifdef KLV480_SANITIZED
    QSKIP("a sanitized program does not start as another user here");
#endif
    // Run as root, the test would read any file; an ordinary user cannot.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther);
    QVERIFY(WriteBytes(path("locked.K48"), DataFileBytes(1)));
    // Only the owner may write and nobody may read, so opening the file fails for any user other
    // than root.
    QVERIFY(QFile::setPermissions(path("locked.K48"), QFile::WriteOwner));
    // The wrapper runs the program under another user and group ID with its supplementary groups
    // cleared, so the program is not the file's owner.
    const CliResult result = CliProcess(configHome())
                                 .run({"info", path("locked.K48")}, QByteArray(),
                                      {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QVERIFY2(result.err.contains("could not be opened.\nPermission denied"), qPrintable(result.err));
}

void TestCliFiles::longFileOpensWithANote()
{
    // 128 image bytes plus 172 filler bytes make the 300 that the note reports.
    QVERIFY(WriteBytes(path("long.K48"), DataFileBytes(4) + QByteArray(172, '\xEE')));
    const CliResult result = cli({"info", path("long.K48")});
    QCOMPARE(result.status, 0);
    // Only bytes 0 to 127 count, so the band 4 image shows as usual.
    QVERIFY(result.out.startsWith("Band:             800  806-824, IF +45 MHz\n"));
    QVERIFY2(result.err.contains("holds 300 bytes; bytes 0 to 127 are the radio's memory"), qPrintable(result.err));
}

void TestCliFiles::portAdviceNamesTheOptions_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("options"); // "@" stands for a folder
    QTest::addColumn<QString>("details");     // after "Error Opening Com Port"
    // Each row's settings become the child's settings file, with "@" standing for the cable
    // folder.
    QTest::newRow("stored port no number") << QByteArray("[ComPort]\nPort=x\n") << QStringList{}
                                           << "The port \"x\" is no number; the ports are numbered 1 to 8.\n"
                                              "Name the port with --port N (1 to 8), or the cable's device with "
                                              "--device PATH.\n";
    QTest::newRow("port bound to a folder")
        << QByteArray("[ComPort]\nDevice2=@\n") << QStringList{"--port", "2"}
        << "Port 2 stands for @.\n@ is a folder, not a serial line.\n"
           "Name the cable's device with --device PATH instead of port 2 (klv480-cli ports lists them).\n";
    QTest::newRow("device a folder") << QByteArray() << QStringList{"--device", "@"}
                                     << "@ is a folder, not a serial line.\n"
                                        "Name the cable's device instead (klv480-cli ports lists them).\n";
}

// The command line's advice names its options, never the window program's menu.
void TestCliFiles::portAdviceNamesTheOptions()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, options);
    QFETCH(QString, details);
    QVERIFY(QDir(folder()).mkdir("cable"));
    const QString cable = path("cable");
    // The settings file gets the raw path, and the expected message gets its native form.
    settings.replace('@', cable.toUtf8());
    options.replaceInStrings(QStringLiteral("@"), cable);
    details.replace(u'@', QDir::toNativeSeparators(cable));
    // The settings file goes under the folder the child takes as XDG_CONFIG_HOME, in
    // KLV480/KLV480.conf, where the program reads its settings.
    QVERIFY(QDir(configHome()).mkpath("KLV480"));
    QVERIFY(WriteBytes(QDir(configHome()).filePath("KLV480/KLV480.conf"), settings));
    QVERIFY(WriteBytes(path("good.K48"), DataFileBytes(1)));

    const CliResult result = cli(QStringList{"verify", path("good.K48")} + options);

    QCOMPARE(result.status, int(ExitStatus::PortNotOpened));
    // Every row fails to open a port, and the whole of standard error is compared.
    QCOMPARE(result.err, QStringLiteral("Error Opening Com Port\n") + details);
}

void TestCliFiles::deviceAuto_data()
{
    QTest::addColumn<QList<SerialPortEntry>>("ports");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("messages");

    // A built-in port alone gives no automatic choice, and each port is listed with the reason it
    // was passed over.
    QTest::newRow("none") << QList<SerialPortEntry>{BuiltIn} << int(ExitStatus::PortNotOpened) << QString()
                          << QStringList{"--device auto: no USB serial adapter found.", "  /dev/ttyS0  not USB"};
    QTest::newRow("no ports at all") << QList<SerialPortEntry>{} << int(ExitStatus::PortNotOpened) << QString()
                                     << QStringList{"--device auto: no USB serial adapter found.",
                                                    "No serial ports found."};
    // Exactly one USB adapter is picked, and the built-in port beside it is ignored.
    QTest::newRow("one") << QList<SerialPortEntry>{UsbAdapter("/dev/ttyUSB3"), BuiltIn} << 0 << "/dev/ttyUSB3"
                         << QStringList{};
    // With two adapters none is chosen, and every port is listed.
    QTest::newRow("two") << QList<SerialPortEntry>{UsbAdapter("/dev/ttyUSB0"), UsbAdapter("/dev/ttyUSB1"), BuiltIn}
                         << int(ExitStatus::PortNotOpened) << QString()
                         << QStringList{"--device auto: 2 USB serial adapters found; name one with --device PATH.",
                                        "  /dev/ttyUSB0  USB-Serial Controller  Prolific  USB 067b:2303",
                                        "  /dev/ttyUSB1  USB-Serial Controller  Prolific  USB 067b:2303",
                                        "  /dev/ttyS0  not USB"};
}

void TestCliFiles::deviceAuto()
{
    QFETCH(QList<SerialPortEntry>, ports);
    // No port number and the device "auto", with the fake list in place of the system's ports.
    const PortChoiceResult result = ChoosePort(QString(), QStringLiteral("auto"), FakeCatalog(ports));
    QTEST(result.status, "status");
    QTEST(result.messages, "messages");
    QFETCH(QString, device);
    // A choice exists only in the rows that name a device.
    QCOMPARE(result.choice.has_value(), !device.isEmpty());
    if (result.choice) {
        QCOMPARE(result.choice->device, device);
        // The port was chosen by device, so no port number text is set.
        QVERIFY(result.choice->portText.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_clifiles.moc"
