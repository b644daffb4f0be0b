#include "CliProcess.h"
#include "ExitStatus.h"
#include "FullFileSystem.h"
#include "SimulatedRadio.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every file klv480-cli writes, on a full file system standing in for a full
// USB stick: the old file keeps every byte, the reason is named and nothing
// is left behind.
class TestCliFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void oldFileKept_data();
    void oldFileKept();
    void fullLogStopsTheFleet();
};

void TestCliFullDisk::oldFileKept_data()
{
    // "@" stands for the full file system, "%" for a folder with room,
    // "RADIO" for the simulated radio's device.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target"); // on the full file system
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("message");

    // In band 1, with a name of its own, so that every write would change it.
    const QByteArray oldData = DataFileBytes(1, {{112, 'X'}});
    QTest::newRow("read -o") << QStringList{"read", "-o", "@/radio.K48", "--device", "RADIO"} << "radio.K48"
                             << oldData << "Receive Data Successful\nThe file @/radio.K48 could not be written.";
    QTest::newRow("export-csv -o") << QStringList{"export-csv", "%/plan.K48", "-o", "@/plan.csv"} << "plan.csv"
                                   << QByteArray("Location,Frequency\r\n1,150.005000\r\n")
                                   << "The file @/plan.csv could not be written.";
    QTest::newRow("import-csv --onto -o")
        << QStringList{"import-csv", "%/plan.csv", "--onto", "@/radio.K48", "-o", "@/radio.K48"} << "radio.K48"
        << oldData << "The file @/radio.K48 could not be written.";
    QTest::newRow("import-csv --band -o") << QStringList{"import-csv", "%/plan.csv", "--band", "1", "-o", "@/radio.K48"}
                                          << "radio.K48" << oldData << "The file @/radio.K48 could not be written.";
    // A whole page of the file system, so that the next line needs a block
    // of its own: a log is appended to, and a line that fits the last block
    // would go in.
    QTest::newRow("write --log") << QStringList{"write", "--yes", "--log", "@/workshop.log", "%/plan.K48", "--device",
                                                "RADIO"}
                                 << "workshop.log" << QByteArray("earlier records\n").repeated(256)
                                 << "Send Data Successful\nThe log @/workshop.log could not be written.";
}

void TestCliFullDisk::oldFileKept()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(QByteArray, old);
    QFETCH(QString, message);
    MOUNT_FULL_FILE_SYSTEM(stick);
    QTemporaryDir room;
    QTemporaryDir config;
    QVERIFY(WriteBytes(QDir(room.path()).filePath("plan.K48"), DataFileBytes(1)));
    QVERIFY(WriteBytes(QDir(room.path()).filePath("plan.csv"), "Location,Frequency\r\n1,151.25\r\n"));
    QVERIFY(WriteBytes(stick.filePath(target), old));
    stick.fill();
    std::unique_ptr<SimulatedRadio> radio;
    if (arguments.contains(QStringLiteral("RADIO"))) {
        radio = std::make_unique<SimulatedRadio>(QStringList{});
        QVERIFY2(!radio->device().isEmpty(), qPrintable(radio->errorText()));
        arguments.replaceInStrings(QStringLiteral("RADIO"), radio->device());
    }
    const QString stickFolder = QFileInfo(stick.filePath(target)).path();
    arguments.replaceInStrings(QStringLiteral("@"), stickFolder).replaceInStrings(QStringLiteral("%"), room.path());
    message.replace(u'@', stickFolder);

    const CliResult result = CliProcess(config.path()).run(arguments);

    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QVERIFY2(result.err.contains(message + QStringLiteral("\nNo space left on device\n")), qPrintable(result.err));
    QCOMPARE(ReadBytes(stick.filePath(target)), old);
    // No temporary file is left behind on the stick either.
    QStringList left = QDir(stickFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QStringList expected{QStringLiteral("filler"), target};
    expected.sort();
    QCOMPARE(left, expected);
}

void TestCliFullDisk::fullLogStopsTheFleet()
{
    MOUNT_FULL_FILE_SYSTEM(stick);
    QTemporaryDir room;
    QTemporaryDir config;
    const QString plan = QDir(room.path()).filePath("plan.K48");
    QVERIFY(WriteBytes(plan, DataFileBytes(1)));
    const QString log = stick.filePath("workshop.log");
    stick.fill();
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    // Enter for two more radios: the first radio's line cannot be kept, so
    // no other radio is written without a record.
    const CliResult result = CliProcess(config.path())
                                 .run({"write", "--yes", "--repeat", "--log", log, plan, "--device", radio.device()},
                                      "\n\nq\n");

    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QCOMPARE(result.err.count("Send Data Successful"), 1);
    QVERIFY2(result.err.contains(QStringLiteral("The log %1 could not be written.\nNo space left on device\n"
                                                "Not in the log: ")
                                     .arg(log)),
             qPrintable(result.err));
    QVERIFY2(result.err.contains("  radio 1  plan.K48  written\n"), qPrintable(result.err));
    QVERIFY2(result.err.contains("Not in the log: 1 radio: 1 written, 0 failed\n"), qPrintable(result.err));
    QVERIFY(!result.err.contains("Next radio"));
    QCOMPARE(ReadBytes(log), QByteArray());
}

QTEST_GUILESS_MAIN(TestCliFullDisk)
#include "tst_clifulldisk.moc"
