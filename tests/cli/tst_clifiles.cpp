#include "CliProcess.h"
#include "ExitStatus.h"
#include "PortCatalog.h"
#include "PortChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeCatalog : public PortCatalog
{
public:
    explicit FakeCatalog(const QList<SerialPortEntry> &entries) : m_entries(entries) {}
    QList<SerialPortEntry> ports() const override { return m_entries; }

private:
    QList<SerialPortEntry> m_entries;
};

SerialPortEntry UsbAdapter(const QString &device)
{
    return {device, QStringLiteral("USB-Serial Controller"), QStringLiteral("Prolific"), QString(), 0x067b, 0x2303};
}

const SerialPortEntry BuiltIn{QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), std::nullopt,
                              std::nullopt};

} // namespace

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

    void refusals_data();
    void refusals();
    void unreadableFileForAnOrdinaryUser();
    void longFileOpensWithANote();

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
    QCOMPARE(lines[2], "Channel count:    16");
    QCOMPARE(lines[3], "Scan speed:       70mS");
    QCOMPARE(lines[4], "CTCSS dwell time: 250mS");
    QCOMPARE(lines[5], "DCS dwell time:   340mS");
    QCOMPARE(lines[7], "Ch  In Use  RX Frequency  VHF Offset  Squelch Type  Code");
    QCOMPARE(lines[8], " 1  yes     160.61000     off         Carrier       ----");
    QCOMPARE(lines[9], " 2  yes     212.01250     on          CTCSS         250.3");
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
    QVERIFY(WriteBytes(path("d.K48"), DataFileBytes(2, {{0, 0x21}, {15, 0x7F}, {16, 0x80}})));
    const CliResult result = cli({"dump", path("d.K48")});
    QCOMPARE(result.status, 0);
    const QStringList lines = result.out.split(u'\n');
    QCOMPARE(lines.size(), 10); // heading, 8 rows, the end of the last line
    QCOMPARE(lines[0], "    0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");
    QCOMPARE(lines[1], "00 21 84 04 00 05 19 22 10 00 00 00 00 00 00 00 7F !.....\"........\x7F");
    QVERIFY(lines[2].startsWith("01 80 F1 01 00 8F F1 01 00"));
    QCOMPARE(lines[8], "07 54 4F 52 56 41 4C 45 20 43 4F 4D 4D 53 20 20 00 TORVALE.COMMS...");
}

void TestCliFiles::diff_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    const QByteArray band1 = DataFileBytes(1);
    QTest::newRow("the same") << band1 << band1 << 0 << QStringList{};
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
    QTEST(result.status, "status");
    const QStringList shown = result.out.split(u'\n', Qt::SkipEmptyParts);
    // Every expected line is there, in image order.
    qsizetype at = 0;
    for (const QString &line : lines) {
        const qsizetype found = shown.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + " in\n" + result.out));
        at = found + 1;
    }
    if (lines.isEmpty())
        QVERIFY(shown.isEmpty());
}

void TestCliFiles::refusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const int wrongUse = ExitStatus::WrongUse;
    QTest::newRow("no command") << QStringList{} << wrongUse << "Which command?";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << wrongUse << "Unknown command: frobnicate";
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
    QTest::newRow("a folder") << QStringList{"dump", "@/folder.K48"} << wrongUse << "folder.K48 is a folder.";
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
    QTest::newRow("no terminal, no --yes") << QStringList{"write", "@/good.K48"} << wrongUse << "give --yes";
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

void TestCliFiles::unreadableFileForAnOrdinaryUser()
{
#ifdef KLV480_SANITIZED
    QSKIP("a sanitized program does not start as another user here");
#endif
    // Run as root, the test would read any file; an ordinary user cannot.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther);
    QVERIFY(WriteBytes(path("locked.K48"), DataFileBytes(1)));
    QVERIFY(QFile::setPermissions(path("locked.K48"), QFile::WriteOwner));
    const CliResult result = CliProcess(configHome())
                                 .run({"info", path("locked.K48")}, QByteArray(),
                                      {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QVERIFY2(result.err.contains("could not be opened.\nPermission denied"), qPrintable(result.err));
}

void TestCliFiles::longFileOpensWithANote()
{
    QVERIFY(WriteBytes(path("long.K48"), DataFileBytes(4) + QByteArray(172, '\xEE')));
    const CliResult result = cli({"info", path("long.K48")});
    QCOMPARE(result.status, 0);
    QVERIFY(result.out.startsWith("Band:             800  806-824, IF +45 MHz\n"));
    QVERIFY2(result.err.contains("holds 300 bytes; bytes 0 to 127 are the radio's memory"), qPrintable(result.err));
}

void TestCliFiles::deviceAuto_data()
{
    QTest::addColumn<QList<SerialPortEntry>>("ports");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("none") << QList<SerialPortEntry>{BuiltIn} << int(ExitStatus::PortNotOpened) << QString()
                          << QStringList{"--device auto: no USB serial adapter found.", "  /dev/ttyS0  not USB"};
    QTest::newRow("no ports at all") << QList<SerialPortEntry>{} << int(ExitStatus::PortNotOpened) << QString()
                                     << QStringList{"--device auto: no USB serial adapter found.",
                                                    "No serial ports found."};
    QTest::newRow("one") << QList<SerialPortEntry>{UsbAdapter("/dev/ttyUSB3"), BuiltIn} << 0 << "/dev/ttyUSB3"
                         << QStringList{};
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
    const PortChoiceResult result = ChoosePort(QString(), QStringLiteral("auto"), FakeCatalog(ports));
    QTEST(result.status, "status");
    QTEST(result.messages, "messages");
    QFETCH(QString, device);
    QCOMPARE(result.choice.has_value(), !device.isEmpty());
    if (result.choice) {
        QCOMPARE(result.choice->device, device);
        QVERIFY(result.choice->portText.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_clifiles.moc"
