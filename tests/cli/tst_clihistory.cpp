/*
 * Runs klv480-cli against a simulated radio and checks which images it keeps in the radio history,
 * and how its history command lists them. Qt Test calls init() before each test, and init() writes
 * new.K48 and radio.K48 into the room. entries() then turns the history folder into sorted "kind
 * source" strings by matching each kept file's bytes against images the test knows. The tests
 * cover ordinary reads and writes, a backup the radio cannot answer, a full history folder, the
 * history listing and its keep-days setting, and a hands-free fleet run ended by SIGINT.
 */
#include "CliProcess.h"
#include "ExitStatus.h"
#include "FullFileSystem.h"
#include "SimulatedRadio.h"

#include <QDir>
#include <QTest>

#include <csignal>

namespace {

// What the radio holds before it is written, and what the file gives it.
QByteArray RadioMemory()
{
    // Band 3, with "OLD" at bytes 112 to 114, so its history line reads "UHF 450-470  OLD".
    // WithChecksum gives it the form a kept radio image takes.
    return WithChecksum(DataFileBytes(3, {{112, 'O'}, {113, 'L'}, {114, 'D'}}));
}

QByteArray FileImage()
{
    // The data file as written to new.K48, with no checksum added.
    return DataFileBytes(1, {{20, 0x42}, {127, 0xEE}});
}

QByteArray Sent()
{
    // What the CLI sends to the radio: the file image with its checksum. A kept "sent" entry is
    // matched against these bytes.
    return WithChecksum(FileImage());
}

} // namespace

// What klv480-cli keeps in the radio history, and its history command.
class TestCliHistory : public QObject, private CliRoom
{
    Q_OBJECT

private slots:
    void init();

    void keepsWhatCrossesTheLine_data();
    void keepsWhatCrossesTheLine();
    void backupThatCannotReadSendsNothing();
    void unwritableHistoryKeepsTheStatus();
    void historyCommand();
    void handsFreeFleet();

private:
    // Each entry as "<kind>: <its bytes are ...>", sorted.
    QStringList entries(const QMap<QString, QByteArray> &known) const;
};

void TestCliHistory::init()
{
    fresh();
    QVERIFY(WriteBytes(path("new.K48"), FileImage()));
    QVERIFY(WriteBytes(path("radio.K48"), RadioMemory()));
}

QStringList TestCliHistory::entries(const QMap<QString, QByteArray> &known) const
{
    QStringList found;
    for (const QFileInfo &file : QDir(historyFolder()).entryInfoList(QDir::Files)) {
        // The fourth dash-separated field of the file name gives the kind, and "before" becomes
        // "before-write", so that rows in the data table read "before-write radio".
        const QString kind = file.fileName().section(u'-', 3, 3) == QLatin1String("before")
                                 ? QStringLiteral("before-write")
                                 : file.fileName().section(u'-', 3, 3);
        const QByteArray bytes = ReadBytes(file.filePath());
        // QMap::key returns the default when no value matches, so a kept image the test does not
        // expect still shows up, as "unknown bytes", instead of being dropped.
        found << kind + u' ' + known.key(bytes, QStringLiteral("unknown bytes"));
    }
    found.sort();
    return found;
}

void TestCliHistory::keepsWhatCrossesTheLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" for the folder
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("read") << QStringList{"read", "-o", "@/back.K48"} << QStringList{"received radio"};
    QTest::newRow("verify") << QStringList{"verify", "@/radio.K48"} << QStringList{"received radio"};
    QTest::newRow("write") << QStringList{"write", "--yes", "@/new.K48"} << QStringList{"sent file"};
    QTest::newRow("write --verify") << QStringList{"write", "--yes", "--verify", "@/new.K48"}
                                    << QStringList{"received file", "sent file"};
    QTest::newRow("write --backup") << QStringList{"write", "--yes", "--backup", "@/new.K48"}
                                    << QStringList{"before-write radio", "sent file"};
}

void TestCliHistory::keepsWhatCrossesTheLine()
{
    QFETCH(QStringList, arguments);
    SimulatedRadio radio({"--load", path("radio.K48"), "--save", path("saved.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    arguments.replaceInStrings(QStringLiteral("@"), folder());

    const CliResult result = cli(arguments + QStringList{"--device", radio.device()});

    // Either status is accepted, because only the history is checked here.
    QVERIFY2(result.status == 0 || result.status == 1, qPrintable(result.err));
    QTEST(entries({{"radio", RadioMemory()}, {"file", Sent()}}), "kept");
    // No mention of the history on stderr means that keeping the image did not fail.
    QVERIFY(!result.err.contains("history"));
}

void TestCliHistory::backupThatCannotReadSendsNothing()
{
    SimulatedRadio radio({"--silent"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    const CliResult result = cli({"write", "--yes", "--backup", path("new.K48"), "--device", radio.device()});
    radio.stop();

    QCOMPARE(result.status, int(ExitStatus::RadioFault));
    QCOMPARE(result.err,
             "KLV-480 Timed Out!\nThe radio's old setup could not be read, so the radio was not written.\n");
    // The radio got a single 0x18 byte and nothing of the image, so a failed backup read sends
    // nothing.
    QCOMPARE(radio.received(), QByteArray(1, 0x18));
    // Nothing at all is kept when the backup read fails.
    QVERIFY(entries({}).isEmpty());
}

void TestCliHistory::unwritableHistoryKeepsTheStatus()
{
    // The history's folder lies on a full file system.
    QVERIFY(QDir(configHome()).mkpath("data"));
    MOUNT_FULL_FILE_SYSTEM(stick, QDir(configHome()).filePath("data"));
    // The folder is filled before the radio starts, so every write to the history fails.
    stick.fill();
    SimulatedRadio radio({"--load", path("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    const CliResult written = cli({"write", "--yes", path("new.K48"), "--device", radio.device()});
    // Without --backup, failing to keep the sent image is only a warning, and the status stays 0.
    QCOMPARE(written.status, 0);
    QCOMPARE(written.err,
             "Send Data Successful\nThe radio's setup could not be kept in the history: No space left on device\n");
    // Its old setup cannot be kept: the radio is not written.
    const CliResult backup = cli({"write", "--yes", "--backup", path("new.K48"), "--device", radio.device()});
    // With --backup, the old setup must be kept first, so the run stops with WrongUse before
    // anything is sent.
    QCOMPARE(backup.status, int(ExitStatus::WrongUse));
    QCOMPARE(backup.err, "The radio's old setup could not be kept in the history, so the radio was not written: "
                         "No space left on device\n");
    radio.stop();
    // Exactly one 0x19 followed by the image's first 16 bytes reached the radio, from the first
    // run, which proves the backup run sent nothing.
    QCOMPARE(radio.received().count(char(0x19) + Sent().left(16)), 1);
}

void TestCliHistory::historyCommand()
{
    SimulatedRadio radio({"--load", path("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    QCOMPARE(cli({"read", "-o", path("back.K48"), "--device", radio.device()}).status, 0);
    QTest::qWait(1100); // a second apart, so the order is the time's
    QCOMPARE(cli({"write", "--yes", path("new.K48"), "--device", radio.device()}).status, 0);

    const CliResult listed = cli({"history"});
    QCOMPARE(listed.status, 0);
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The newest entry is listed first: number 1 is the write, number 2 the earlier read.
    QVERIFY2(lines[0].startsWith("1  ") && lines[0].contains("  Sent to radio  VHF 150-174  TORVALE COMMS  "),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("2  ") && lines[1].contains("  Read from radio  UHF 450-470  OLD"),
             qPrintable(lines[1]));
    // The path at the end of a line is a data file the other commands take.
    const QString path = lines[1].section(QStringLiteral("  "), -1);
    // The kept read is taken by diff against radio.K48 and gives status 0.
    QCOMPARE(cli({"diff", path, this->path("radio.K48")}).status, 0);

    QCOMPARE(cli({"history", "--keep-days", "0"}).status, 0);
    // --keep-days 0 is stored in the config file as KeepDays=0.
    QVERIFY(ReadBytes(QDir(configHome()).filePath("KLV480/KLV480.conf")).contains("KeepDays=0"));
    const CliResult refused = cli({"history", "--keep-days", "-3"});
    // A negative number of days is refused with WrongUse.
    QCOMPARE(refused.status, int(ExitStatus::WrongUse));
}

void TestCliHistory::handsFreeFleet()
{
    // Three radios pass through the cradle; nothing is typed.
    SimulatedRadio cradle({"--cradle", "3", "--present", "2600", "--absent", "900", "--baud", "9600", "--load",
                           path("radio.K48"), "--save", path("radio.K48.saved")});
    QVERIFY2(!cradle.device().isEmpty(), qPrintable(cradle.errorText()));
    QProcess process;
    CliProcess(configHome())
        .start(process, {"write", "--yes", "--repeat", "--hands-free", "--verify", "--backup", "--log",
                         path("shop.log"), path("new.K48"), "--device", cradle.device()});
    process.closeWriteChannel();
    QString out;
    // Reads stdout until three lines have come, waiting up to 20 seconds. The text gathered so far
    // is kept in out.
    QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(process.readAllStandardOutput())).count(u'\n') >= 3, 20000);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(5000));
    out += QString::fromUtf8(process.readAllStandardOutput());
    cradle.stop();

    // The exit status is Interrupted, and there are three radio lines plus a summary line.
    QCOMPARE(process.exitCode(), int(ExitStatus::Interrupted));
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    for (int k = 1; k <= 3; ++k)
        QVERIFY2(lines[k - 1].endsWith(QStringLiteral("  radio %1  new.K48  written, verified").arg(k)),
                 qPrintable(lines[k - 1]));
    QCOMPARE(lines[3], "3 radios: 3 written and verified, 0 written but different, 0 failed");
    // The log holds the same lines as stdout, in the same order.
    QCOMPARE(QString::fromUtf8(ReadBytes(path("shop.log"))).split(u'\n', Qt::SkipEmptyParts), lines);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(ReadBytes(SimulatedRadio::cradleSavePath(path("radio.K48.saved"), k)), Sent());
    // Each radio's own setup, and the image sent once for the run.
    QStringList kinds;
    for (const QString &name : QDir(historyFolder()).entryList(QDir::Files))
        kinds << name.section(u'-', 3, 3);
    kinds.sort();
    QCOMPARE(kinds, (QStringList{"before", "before", "before", "sent"}));
}

QTEST_GUILESS_MAIN(TestCliHistory)
#include "tst_clihistory.moc"
