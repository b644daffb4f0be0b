/*
 * Runs the command-line program against a SimulatedRadio to check transfers over the serial line.
 * A write followed by a read must give back the image with its checksum, and verify must report
 * field differences. Each failure of the exchange must map to its exit status and message while
 * leaving the files alone, and only read may store the radio's band in the settings. Further tests
 * drive --repeat over a fleet with a log, reach a device through a stored port number, and
 * interrupt a transfer with a signal. Every test starts from init's fleet.K48 and runs the program
 * through CliRoom's cli with the test's own configuration home.
 */
#include "CliProcess.h"
#include "ExitStatus.h"
#include "SimulatedRadio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Band 2 with every byte value that line control would swallow in the
// reserved bytes, and a stale checksum.
QByteArray Configuration()
{
    // The file on disk keeps its stale checksum, so what a radio receives or gives back is
    // compared with WithChecksum(Configuration()) rather than with this.
    return DataFileBytes(2, {{8, 0x00}, {9, 0x0A}, {10, 0x0D}, {11, 0x11}, {12, 0x13}, {13, 0xFF}, {127, 0xEE}});
}

} // namespace


// Each slot works in a folder from CliRoom, refreshed by init; the tests reach the program through
// cli and read results as CliResult.
class TestCliRadio : public QObject, private CliRoom
{
    Q_OBJECT

private slots:
    void init();

    void writeThenReadGivesBackTheBytes();
    void verifyAfterWrite();
    void exchangeFailures_data();
    void exchangeFailures();
    void writeVerify_data();
    void writeVerify();
    void onlyReadStoresTheBand_data();
    void onlyReadStoresTheBand();
    void repeatWritesAFleetAndLogsIt_data();
    void repeatWritesAFleetAndLogsIt();
    void storedPortLeadsToTheDevice();
    void signalClosesThePortAndWritesNothing_data();
    void signalClosesThePortAndWritesNothing();
};

void TestCliRadio::init()
{
    fresh();
    // Every test reads or writes this same image, so a change in it would show up across all of
    // them.
    QVERIFY(WriteBytes(path("fleet.K48"), Configuration()));
}

void TestCliRadio::writeThenReadGivesBackTheBytes()
{
    // The radio is started with "--save" and the path of radio.K48, which the test then reads as
    // the radio's memory after the write.
    SimulatedRadio radio({"--save", path("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    const CliResult written = cli({"write", "--yes", path("fleet.K48"), "--device", radio.device()});
    QCOMPARE(written.status, 0);
    QCOMPARE(written.err, "Send Data Successful\n");
    // The image reaching the radio carries a recomputed checksum, not the stale one in fleet.K48.
    QCOMPARE(ReadBytes(path("radio.K48")), WithChecksum(Configuration()));

    const CliResult read = cli({"read", "-o", path("back.K48"), "--device", radio.device()});
    QCOMPARE(read.status, 0);
    QCOMPARE(read.err, "Receive Data Successful\n");
    // Reading back gives the very bytes the radio holds.
    QCOMPARE(ReadBytes(path("back.K48")), WithChecksum(Configuration()));
    // No progress bar on standard error that is no terminal, no data on output.
    QCOMPARE(read.out, QString());
}

void TestCliRadio::verifyAfterWrite()
{
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // The radio must first hold the image, so verify has something to compare against.
    QCOMPARE(cli({"write", "--yes", path("fleet.K48"), "--device", radio.device()}).status, 0);

    const CliResult same = cli({"verify", path("fleet.K48"), "--device", radio.device()});
    QCOMPARE(same.status, 0);
    // A match prints nothing on standard output and gives status 0.
    QCOMPARE(same.out, QString());

    // Channel 3 at 415.0 MHz: N = (415.0 + 45) / 0.0125 = 36800 = 0x8FC0.
    QByteArray changed = Configuration();
    changed[24] = char(0x8F);
    changed[25] = char(0xC0);
    QVERIFY(WriteBytes(path("changed.K48"), changed));
    const CliResult differs = cli({"verify", path("changed.K48"), "--device", radio.device()});
    QCOMPARE(differs.status, int(ExitStatus::Differences));
    // The file's value comes first and the radio's after the arrow; only the changed field is
    // listed.
    QCOMPARE(differs.out, "channel 3 frequency: 415.00000 -> 415.61250\n");
}

void TestCliRadio::exchangeFailures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Kept as ints so they fit the int column without a cast on every row.
    const int fault = ExitStatus::RadioFault;
    const int checksum = ExitStatus::ChecksumError;
    // Silence, refusal and a stop partway through are told apart by three distinct read messages,
    // all with RadioFault.
    QTest::newRow("read: silence") << "read" << QStringList{"--silent"} << fault << "KLV-480 Timed Out!\n";
    QTest::newRow("read: refused") << "read" << QStringList{"--ack", "15"} << fault << "KLV-480 Not Responding!\n";
    QTest::newRow("read: stops") << "read" << QStringList{"--stop-after", "100"} << fault
                                 << "KLV-480 Time Out Error!\n";
    QTest::newRow("read: bad checksum") << "read" << QStringList{"--bad-checksum"} << checksum << "Check Sum Error!\n";
    QTest::newRow("verify: bad checksum") << "verify" << QStringList{"--bad-checksum"} << checksum
                                          << "Check Sum Error!\n";
    QTest::newRow("write: silence") << "write" << QStringList{"--silent"} << fault << "KLV-480 Timed Out!\n";
    // A refused write also prints the byte the radio answered with.
    QTest::newRow("write: refused") << "write" << QStringList{"--ack", "15"} << fault
                                    << "KLV-480 Not Responding!\nReceived: 21\n";
    QTest::newRow("write: block refused") << "write" << QStringList{"--block-ack", "15"} << fault
                                          << "Error Sending Data To KLV-480!\n";
    QTest::newRow("write: silence after block 7") << "write" << QStringList{"--stop-after", "112"} << fault
                                                  << "KLV-480 Time Out!\n";
    QTest::newRow("write: hangs up") << "write" << QStringList{"--hang-up-after", "40"} << fault
                                     << "Error Sending Data To KLV-480!\n";
    QTest::newRow("write: bad checksum") << "write" << QStringList{"--bad-checksum"} << checksum
                                         << "Check Sum Error!\n";
    // The radio still starts, but the command is sent to a device path that does not exist.
    QTest::newRow("port does not open") << "read" << QStringList{} << int(ExitStatus::PortNotOpened)
                                        << "Error Opening Com Port\n/dev/klv480-no-such-device does not exist: no "
                                           "cable is plugged in there, or the system has given the cable another "
                                           "name.\n";
}

void TestCliRadio::exchangeFailures()
{
    QFETCH(QString, command);
    QFETCH(QStringList, radioOptions);
    SimulatedRadio radio(radioOptions);
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // The data tag picks out the row that needs the missing device path.
    const bool portMissing = QTest::currentDataTag() == QLatin1String("port does not open");
    const QString device = portMissing ? QStringLiteral("/dev/klv480-no-such-device") : radio.device();
    // Placed in out.K48 so a failed read can be shown to have left it unchanged.
    const QByteArray before("an earlier file, left as it was");
    QVERIFY(WriteBytes(path("out.K48"), before));

    // read writes into out.K48, write needs --yes and the image, and verify only the image.
    QStringList arguments{command};
    if (command == u"read")
        arguments << "-o" << path("out.K48");
    else if (command == u"write")
        arguments << "--yes" << path("fleet.K48");
    else
        arguments << path("fleet.K48");
    const CliResult result = cli(arguments + QStringList{"--device", device});

    QTEST(result.status, "status");
    QFETCH(QString, message);
    if (portMissing) // then the ports this computer has, which differ from one to the next
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
    else
        QCOMPARE(result.err, message);
    // No failure prints anything on standard output.
    QCOMPARE(result.out, QString());
    QCOMPARE(ReadBytes(path("out.K48")), before);
    // The input image must survive every failure untouched.
    QCOMPARE(ReadBytes(path("fleet.K48")), Configuration());
}

void TestCliRadio::writeVerify_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");

    QTest::newRow("radio keeps it") << QStringList{} << 0 << QString();
    // Byte 7 stays at its earlier 0 although the write was acknowledged.
    QTest::newRow("radio keeps something else") << QStringList{"--stuck", "7"} << int(ExitStatus::Differences)
                                                << "channel count: 16 -> 0\n";
}

// The same two success messages appear on standard error whether or not the read-back matches;
// only the status and standard output differ.
void TestCliRadio::writeVerify()
{
    QFETCH(QStringList, radioOptions);
    SimulatedRadio radio(radioOptions);
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    const CliResult result = cli({"write", "--yes", "--verify", path("fleet.K48"), "--device", radio.device()});
    QTEST(result.status, "status");
    QTEST(result.out, "out");
    QCOMPARE(result.err, "Send Data Successful\nReceive Data Successful\n");
}

void TestCliRadio::onlyReadStoresTheBand_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<bool>("stored");
    QTest::newRow("read") << QStringList{"read", "-o", "@/back.K48"} << true;
    QTest::newRow("verify") << QStringList{"verify", "@/fleet.K48"} << false;
    QTest::newRow("write --verify") << QStringList{"write", "--yes", "--verify", "@/fleet.K48"} << false;
}

// Read stores the band of the radio, as the window program's Receive does,
// so that the window program starts on it; a check leaves the settings alone.
void TestCliRadio::onlyReadStoresTheBand()
{
    // Each row's arguments already carry "@", which is replaced below with the folder.
    QFETCH(QStringList, arguments);
    QFETCH(bool, stored);
    // The radio is given an image of band 2 through "--load".
    QVERIFY(WriteBytes(path("radio.K48"), WithChecksum(Configuration())));
    SimulatedRadio radio({"--load", path("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    const QString settingsFile = QDir(configHome()).filePath("KLV480/KLV480.conf");
    QVERIFY(QDir(configHome()).mkpath("KLV480"));
    // Band 5 starts in the settings, so a stored band 2 from the radio stands out.
    const QByteArray settings("[FreqBand]\nBand=5\n");
    QVERIFY(WriteBytes(settingsFile, settings));
    arguments.replaceInStrings(QStringLiteral("@"), folder());

    const CliResult result = cli(arguments + QStringList{"--device", radio.device()});

    QCOMPARE(result.status, 0);
    if (stored) // band 2, the radio's
        QVERIFY2(ReadBytes(settingsFile).contains("Band=2\n"), ReadBytes(settingsFile).constData());
    else
        QCOMPARE(ReadBytes(settingsFile), settings);
}

void TestCliRadio::repeatWritesAFleetAndLogsIt_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QString>("differences"); // on standard output before each radio's line
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("summary");
    // Differences gives nonzero only when a radio read back something else.
    QTest::addColumn<int>("status");

    QTest::newRow("--verify") << QStringList{} << true << "" << "written, verified"
                              << "2 radios: 2 written and verified, 0 written but different, 0 failed" << 0;
    // A radio that was not read back is never counted as verified.
    QTest::newRow("without --verify") << QStringList{} << false << "" << "written" << "2 radios: 2 written, 0 failed"
                                      << 0;
    // Byte 7 stays at its earlier 0 although the write was acknowledged.
    QTest::newRow("--verify, radio keeps something else")
        << QStringList{"--stuck", "7"} << true << "channel count: 16 -> 0\n" << "written, differs in 1 field"
        << "2 radios: 0 written and verified, 2 written but different, 0 failed" << int(ExitStatus::Differences);
}

void TestCliRadio::repeatWritesAFleetAndLogsIt()
{
    QFETCH(QStringList, radioOptions);
    QFETCH(bool, verify);
    QFETCH(QString, differences);
    QFETCH(QString, result);
    SimulatedRadio radio(radioOptions + QStringList{"--save", path("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // The earlier record must stay at the top, showing the log is appended to.
    QVERIFY(WriteBytes(path("workshop.log"), "earlier record\n"));

    // Enter for the second radio, q after it.
    QStringList arguments{"write", "--yes", "--repeat", "--log", path("workshop.log"), path("fleet.K48"),
                          "--device", radio.device()};
    if (verify)
        arguments << "--verify";
    // Standard input answers the two prompts: Enter goes on to radio 2 and q stops after it.
    const CliResult run = cli(arguments, "\nq\n");
    QTEST(run.status, "status");
    // Each radio's differences, its line, and the summary.
    const QRegularExpression fleet(QStringLiteral("^%1(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  radio 1  "
                                                  "fleet\\.K48  %2)\\n%1(.*  radio 2  fleet\\.K48  %2)\\n(.*)\\n$")
                                       .arg(QRegularExpression::escape(differences),
                                            QRegularExpression::escape(result)));
    const QRegularExpressionMatch lines = fleet.match(run.out);
    QVERIFY2(lines.hasMatch(), qPrintable(run.out));
    QTEST(lines.captured(3), "summary");
    // One prompt follows each radio, the second answered with q.
    QCOMPARE(run.err.count("Next radio: Enter to write, q to stop: "), 2);
    QCOMPARE(run.err.count("Send Data Successful"), 2);

    // The log has the same lines, without the differences.
    const QString logged = lines.captured(1) + u'\n' + lines.captured(2) + u'\n' + lines.captured(3) + u'\n';
    QCOMPARE(QString::fromUtf8(ReadBytes(path("workshop.log"))), "earlier record\n" + logged);
    radio.stop();
    // Twice the request and the image, and with --verify the request to
    // read it back.
    const QByteArray oneRadio = char(0x19) + WithChecksum(Configuration()) + (verify ? QByteArray(1, 0x18) : "");
    // Both radios were the same simulated radio, so the received bytes hold one radio's exchange
    // twice in a row.
    QCOMPARE(radio.received(), oneRadio + oneRadio);
}

void TestCliRadio::storedPortLeadsToTheDevice()
{
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // The window program's settings: port 3 stands for the radio's device.
    QDir(configHome()).mkpath("KLV480");
    // Port 3 is mapped to the radio's device in the window program's settings.
    QVERIFY(WriteBytes(QDir(configHome()).filePath("KLV480/KLV480.conf"),
                       "[ComPort]\nPort=3\nDevice3=" + radio.device().toUtf8() + "\n"));
    // With neither --device nor --port, the write uses the stored Port=3.
    QCOMPARE(cli({"write", "--yes", path("fleet.K48")}).status, 0);
    QCOMPARE(cli({"verify", path("fleet.K48"), "--port", "3"}).status, 0);
    // Port 2 has no device entry in the settings, so the port cannot be opened.
    const CliResult wrongPort = cli({"verify", path("fleet.K48"), "--port", "2"});
    QCOMPARE(wrongPort.status, int(ExitStatus::PortNotOpened));
    QVERIFY(wrongPort.err.startsWith("Error Opening Com Port\n"));
}

void TestCliRadio::signalClosesThePortAndWritesNothing_data()
{
    QTest::addColumn<int>("signal");
    // The fleet rows log to workshop.log; the read rows write into out.K48.
    QTest::addColumn<bool>("fleet"); // write --repeat --log, else read -o
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const int interrupted = ExitStatus::Interrupted;
    QTest::newRow("read, Ctrl+C") << int(SIGINT) << false << interrupted << "Interrupted";
    QTest::newRow("read, SIGTERM") << int(SIGTERM) << false << int(ExitStatus::Terminated) << "Terminated";
    // Only the read command is tested with SIGHUP.
    QTest::newRow("read, SIGHUP") << int(SIGHUP) << false << int(ExitStatus::HungUp) << "Hung up";
    QTest::newRow("fleet, Ctrl+C") << int(SIGINT) << true << interrupted << "Interrupted";
    QTest::newRow("fleet, SIGTERM") << int(SIGTERM) << true << int(ExitStatus::Terminated) << "Terminated";
}

void TestCliRadio::signalClosesThePortAndWritesNothing()
{
    // Sent as is to the running program with kill.
    QFETCH(int, signal);
    QFETCH(bool, fleet);
    // At the line's pace the 128 bytes take over a second.
    SimulatedRadio radio({"--baud", "1200"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    const QByteArray before("an earlier file, left as it was");
    QVERIFY(WriteBytes(path("out.K48"), before));

    QProcess process;
    CliProcess(configHome())
        .start(process, fleet ? QStringList{"write", "--yes", "--repeat", "--log", path("workshop.log"),
                                            path("fleet.K48"), "--device", radio.device()}
                              : QStringList{"read", "-o", path("out.K48"), "--device", radio.device()});
    // The wait lands inside the transfer, which at this pace lasts longer than the delay.
    QTest::qWait(400);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(5000));
    // NormalExit shows the program handled the signal itself and left with the status for it.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "status");
    QFETCH(QString, message);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    if (fleet) // after the cable's messages
        QVERIFY2(err.endsWith(message + u'\n'), qPrintable(err));
    else
        QCOMPARE(err, message + u'\n');
    // A read cut short must not replace the earlier file.
    QCOMPARE(ReadBytes(path("out.K48")), before);
    if (fleet) {
        // The radio and the summary are on record all the same.
        const QStringList log = QString::fromUtf8(ReadBytes(path("workshop.log"))).split(u'\n', Qt::SkipEmptyParts);
        // Exactly the interrupted radio's line and the summary, which counts it as failed.
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[0].endsWith("radio 1  fleet.K48  interrupted"), qPrintable(log[0]));
        QCOMPARE(log[1], "1 radio: 0 written, 1 failed");
    }

    // The port is free again: once the radio has finished the answer it was
    // sending, the next read goes through. (A radio cut off in a write waits
    // for the rest of the image instead.)
    if (!fleet) {
        // The radio finishes the answer it was sending before the port is tried again.
        QTest::qWait(1500);
        QCOMPARE(cli({"read", "-o", path("out.K48"), "--device", radio.device()}).status, 0);
    }
}

QTEST_GUILESS_MAIN(TestCliRadio)
#include "tst_cliradio.moc"
