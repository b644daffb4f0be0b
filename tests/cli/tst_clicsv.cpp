/*
 * Tests the export-csv and import-csv commands by running the program as a child process, with a
 * fresh work folder and settings folder for each test, which init() sets up through CliRoom.
 * Images are built from band defaults with chosen bytes changed and written as .K48 files. The
 * tests compare the exit status, standard output, standard error and the files left behind. Export
 * is checked against the in-process ExportChannelsCsv. Import is checked through a round trip and
 * through the info command's table. Each refusal must leave the work folder exactly as the test
 * filled it.
 */
#include "ChannelCsvExport.h"
#include "CliProcess.h"
#include "DataFileInput.h"
#include "ExitStatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Band 1 with channel 1 on the 6.25 kHz step (150.00625 MHz, N = 31201 =
// 0x79E1) with CTCSS 250.3, and channel 2 on DCS 043.
QByteArray Band1Plan()
{
    // Bytes 16 and 17 hold channel 1's N, bytes 18 and 19 its flags and code, and bytes 22 and 23
    // channel 2's flags and code.
    return DataFileBytes(1, {{16, 0x79}, {17, 0xE1}, {18, 0x13}, {19, 38}, {22, 0x07}, {23, 5}});
}

// Band 3, three channels: INV DCS 754 on channel 1, the others carrier.
QByteArray Band3Plan()
{
    // Byte 7 sets the channel count to 3, and bytes 18 and 19 give channel 1's flags and code.
    QList<std::pair<int, quint8>> changes{{7, 3}, {18, 0x0F}, {19, 82}};
    // Clears byte 18 + 4 × channel for channel 3 to 15, the flag bytes of channels 4 to 16, so
    // their in-use bit is off: channel 3 gives byte 30 and channel 15 gives byte 78.
    for (int channel = 3; channel < 16; ++channel)
        changes.append({18 + 4 * channel, 0x00});
    return DataFileBytes(3, changes);
}

QByteArray Csv(const QStringList &lines)
{
    // Every line ends in CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

class TestCliCsv : public QObject, private CliRoom
{
    Q_OBJECT

private slots:
    void init();

    void exportWritesTheChannelList_data();
    void exportWritesTheChannelList();
    void exportNamesChannelsWithoutAFrequency_data();
    void exportNamesChannelsWithoutAFrequency();
    void exportThenImportGivesBackTheChannels_data();
    void exportThenImportGivesBackTheChannels();
    void importOntoABandsDefaults_data();
    void importOntoABandsDefaults();
    void importReportsRefusalsAndImportsTheRest();
    void nothingImportableWritesNoFile();
    void refusals_data();
    void refusals();
};

void TestCliCsv::init()
{
    fresh();
}

void TestCliCsv::exportWritesTheChannelList_data()
{
    QTest::addColumn<bool>("toFile");
    QTest::newRow("standard output") << false;
    QTest::newRow("-o") << true;
}

void TestCliCsv::exportWritesTheChannelList()
{
    QFETCH(bool, toFile);
    QVERIFY(WriteBytes(path("plan.K48"), Band3Plan()));
    // An older file at the -o path, which an export with -o must replace.
    QVERIFY(WriteBytes(path("plan.csv"), "an older list"));
    QStringList arguments{"export-csv", path("plan.K48")};
    if (toFile)
        arguments << "-o" << path("plan.csv");

    const CliResult result = cli(arguments);

    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    // With -o the list goes to the file and standard output stays empty; without it the list is
    // read from standard output.
    const QByteArray csv = toFile ? ReadBytes(path("plan.csv")) : result.out.toUtf8();
    if (toFile)
        QCOMPARE(result.out, QString());
    // The channel count's three channels, in the file's band.
    QCOMPARE(csv.split('\n').size(), 5);
    // Channel 1's row carries the code 754 that Band3Plan stores in byte 19.
    QVERIFY2(csv.contains("\r\n1,,460.612500,,0.000000,DTCS,88.5,88.5,754,NR,FM,12.50,,\r\n"), csv.constData());
    // The file's band, identified as Open does, decides the frequencies.
    ImageBytes image{};
    const QByteArray bytes = Band3Plan();
    std::copy(bytes.cbegin(), bytes.cend(), image.begin());
    // The whole export must equal the in-process export for the band that ImageAsOpened reads from
    // the same bytes.
    QCOMPARE(csv, ExportChannelsCsv(image, ImageAsOpened(image).band));
}

void TestCliCsv::exportNamesChannelsWithoutAFrequency_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");       // "@" stands for the data file
    QTest::addColumn<QByteArray>("record"); // a line of the list written; empty when none is

    // No in-use channel has a frequency, so each one is named, nothing is left to export and the
    // command ends with status 2.
    const QString noStep = QStringLiteral("Channel 1 has no frequency in the list: the divider byte 0 gives no channel "
                                          "step.\nChannel 2 has no frequency in the list: the divider byte 0 gives no "
                                          "channel step.\n@ holds no channel that can be exported.\n");
    // Band 0, channel 2 at N = 1: 0.005 - 70 MHz.
    const QByteArray negative = DataFileBytes(0, {{7, 3}, {20, 0}, {21, 1}});
    const QString negativeErr =
        QStringLiteral("Channel 2 has no frequency in the list: its stored frequency -69.995 MHz "
                       "does not fit 000.00000.\n");
    // Channel 2's row keeps its other columns but has an empty frequency, and channel 3's row
    // follows as usual.
    const QByteArray negativeRecord("\r\n2,,,,0.000000,,88.5,88.5,023,NN,FM,5.00,,\r\n3,,40.100000,");

    // A single bad channel is only reported: the status is 0 and the other channels are still
    // exported.
    QTest::newRow("one channel out of shape, -o") << negative << true << 0 << negativeErr << negativeRecord;
    QTest::newRow("one channel out of shape, standard output")
        << negative << false << 0 << negativeErr << negativeRecord;
    // Byte 2 at 0 leaves band 3 with no channel step, and byte 7 limits the count to 2.
    QTest::newRow("no channel step, -o") << DataFileBytes(3, {{2, 0}, {7, 2}}) << true << 2 << noStep << QByteArray();
    QTest::newRow("no channel step, standard output")
        << DataFileBytes(3, {{2, 0}, {7, 2}}) << false << 2 << noStep << QByteArray();
    // With no channel in use there is nothing to export, so the status is 2 with that one line;
    // only the -o form is run.
    QTest::newRow("channel count 0") << DataFileBytes(1, {{7, 0}}) << true << 2
                                     << "@ holds no channel that can be exported.\n"
                                     << QByteArray();
}

void TestCliCsv::exportNamesChannelsWithoutAFrequency()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, toFile);
    QFETCH(QString, err);
    QFETCH(QByteArray, record);
    QVERIFY(WriteBytes(path("radio.K48"), image));
    QVERIFY(WriteBytes(path("radio.csv"), "an older list"));
    QStringList arguments{"export-csv", path("radio.K48")};
    if (toFile)
        arguments << "-o" << path("radio.csv");

    const CliResult result = cli(arguments);

    QTEST(result.status, "status");
    // Paths in the messages appear with native separators.
    QCOMPARE(result.err, err.replace(u'@', QDir::toNativeSeparators(path("radio.K48"))));
    const QByteArray csv = toFile ? ReadBytes(path("radio.csv")) : result.out.toUtf8();
    // An empty record marks the rows where nothing is written, so neither standard output nor the
    // file at the -o path changes.
    if (record.isEmpty()) {
        // Nothing written, and an older file of that name stays.
        QCOMPARE(result.out, QString());
        QCOMPARE(ReadBytes(path("radio.csv")), QByteArray("an older list"));
    } else {
        QVERIFY2(csv.contains(record), csv.constData());
    }
}

void TestCliCsv::exportThenImportGivesBackTheChannels_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("band 0 defaults") << DataFileBytes(0);
    QTest::newRow("band 1: 6.25 kHz step, CTCSS, DCS") << Band1Plan();
    QTest::newRow("band 3: three channels, INV DCS") << Band3Plan();
    QTest::newRow("band 5 defaults") << DataFileBytes(5);
}

void TestCliCsv::exportThenImportGivesBackTheChannels()
{
    QFETCH(QByteArray, image);
    QVERIFY(WriteBytes(path("radio.K48"), image));
    QCOMPARE(cli({"export-csv", path("radio.K48"), "-o", path("radio.csv")}).status, 0);
    // Onto a copy whose channels in use have another frequency, squelch type
    // and code, which the list must bring back.
    QByteArray scrambled = image;
    // Byte 7 is the channel count, so only the records of channels in use change: 4 bytes each,
    // starting at byte 16.
    for (int at = 16; at < 16 + 4 * image[7]; at += 4) {
        // The frequency bytes and the code become 0x5A. XOR with 0x0C flips bits 2 and 3 of the
        // flags, inside the squelch type bits 1 to 3, and leaves in-use bit 0 alone.
        scrambled[at] = scrambled[at + 1] = scrambled[at + 3] = char(0x5A);
        scrambled[at + 2] = char(scrambled[at + 2] ^ 0x0C);
    }
    QVERIFY(WriteBytes(path("copy.K48"), scrambled));

    // Input and output are the same file, so the import overwrites the scrambled copy in place.
    const CliResult result =
        cli({"import-csv", path("radio.csv"), "--onto", path("copy.K48"), "-o", path("copy.K48")});

    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QString());
    // The comparison covers every byte, so the import must restore each scrambled byte and change
    // nothing else.
    QCOMPARE(ReadBytes(path("copy.K48")), image);
}

void TestCliCsv::importOntoABandsDefaults_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("bandLine");
    QTest::addColumn<QString>("channelLine");
    QTest::newRow("0") << 0 << "29.705" << "LoBand  29.7-50, IF +70 MHz" << " 1  yes     029.70500     Carrier       ----";
    QTest::newRow("1") << 1 << "150.00625" << "VHF 150-174, IF +45 MHz"
                       << " 1  yes     150.00625     on          Carrier       ----";
    QTest::newRow("4") << 4 << "806.00625" << "800  806-824, IF +45 MHz"
                       << " 1  yes     806.00625     Carrier       ----";
}

void TestCliCsv::importOntoABandsDefaults()
{
    QFETCH(int, band);
    QFETCH(QString, frequency);
    // A list of one channel at location 1, at the row's frequency.
    QVERIFY(WriteBytes(path("one.csv"), Csv({"Location,Frequency", "1," + frequency})));

    // --band starts from that band's default image instead of a file given with --onto.
    const CliResult result = cli({"import-csv", path("one.csv"), "--band", QString::number(band), "-o", path("new.K48")});

    QCOMPARE(result.status, 0);
    const QStringList info = cli({"info", path("new.K48")}).out.split(u'\n');
    // The first 18 characters are the label, so mid(18) leaves just the band's description.
    QVERIFY(info[0].startsWith("Band:             "));
    QTEST(info[0].mid(18), "bandLine");
    // With one row the count becomes 1, and channel 2 shows as not in use.
    QCOMPARE(info[2], "Channel count:    1");
    QTEST(info[8], "channelLine");
    QVERIFY(info[9].startsWith(" 2  no "));
    // Everything but the channels is the band's default image.
    const QByteArray written = ReadBytes(path("new.K48"));
    // The expected bytes are the defaults with byte 7 set to 1. Bytes 0 to 15 and 80 onward must
    // match them, which leaves only the channel records in bytes 16 to 79 to the import.
    const QByteArray defaults = DataFileBytes(band, {{7, 1}});
    QCOMPARE(written.left(16), defaults.left(16));
    QCOMPARE(written.mid(80), defaults.mid(80));
}

void TestCliCsv::importReportsRefusalsAndImportsTheRest()
{
    // A radio name and scan speed of its own, which import keeps.
    QVERIFY(WriteBytes(path("onto.K48"), DataFileBytes(1, {{4, 7}, {112, 'X'}})));
    QVERIFY(WriteBytes(path("list.csv"), Csv({"Location,Frequency,Tone,cToneFreq", "1,150.005,TSQL,88.5",
                                              "2,151.0031,,", "3,300,,", "4,152,TSQL,89.0", "5,\"152.5"})));

    const CliResult result =
        cli({"import-csv", path("list.csv"), "--onto", path("onto.K48"), "-o", path("out.K48")});

    // Refusals alone do not fail the command: the status is 0 and the report goes to standard
    // error.
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QString());
    const QStringList report = result.err.split(u'\n');
    QCOMPARE(report[0], QDir::toNativeSeparators(path("list.csv")));
    QCOMPARE(report[1], "Import puts 2 channels into channels 1 to 2 and sets the number of channels to 2. The band "
                        "\"VHF 150-174\", the file name, scan speed and dwell times stay as they are.");
    QCOMPARE(report[2], "1 taken as they are, 1 snapped down onto the channel step, 3 refused, 0 past the sixteenth "
                        "channel.");
    QCOMPARE(report.mid(3, 4),
             (QStringList{"Line 2, location 1: channel 1, 150.00500 MHz (5 kHz step), CTCSS 88.5 Hz: taken as it is",
                          "Line 3, location 2: channel 2, 151.003100 MHz snapped to 151.00000 MHz (5 kHz step), "
                          "Carrier",
                          "Line 4, location 3: refused: 300 MHz is outside the band, 150-174 MHz",
                          "Line 5, location 4: refused: this radio has no CTCSS tone 89.0 Hz"}));
    QVERIFY2(report[7].startsWith("Line 6: refused: "), qPrintable(result.err));
    // Nine pieces: the path, two summary lines, five line reports and the empty piece after the
    // last newline.
    QCOMPARE(report.size(), 9);

    const QStringList info = cli({"info", path("out.K48")}).out.split(u'\n');
    // The name byte and the scan speed of onto.K48 survive the import.
    QCOMPARE(info[1], "Radio name:       \"XORVALE COMMS  \"");
    QCOMPARE(info[2], "Channel count:    2");
    QCOMPARE(info[3], "Scan speed:       70mS");
    QCOMPARE(info[8], " 1  yes     150.00500     off         CTCSS         88.5");
    // The snapped frequency is the one stored.
    QCOMPARE(info[9], " 2  yes     151.00000     off         Carrier       ----");
    QVERIFY(info[10].startsWith(" 3  no "));
}

void TestCliCsv::nothingImportableWritesNoFile()
{
    // Both frequencies lie outside band 1's 150 to 174 MHz.
    QVERIFY(WriteBytes(path("uhf.csv"), Csv({"Location,Frequency", "1,460.0125", "2,462.5"})));

    const CliResult result = cli({"import-csv", path("uhf.csv"), "--band", "1", "-o", path("out.K48")});

    // With nothing to import, the command fails as wrong use and the -o file is never created.
    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QVERIFY2(result.err.contains("Nothing can be imported into band \"VHF 150-174\".\n"), qPrintable(result.err));
    QVERIFY2(result.err.contains("Line 3, location 2: refused: 462.5 MHz is outside the band, 150-174 MHz"),
             qPrintable(result.err));
    QVERIFY(!QFileInfo::exists(path("out.K48")));
}

void TestCliCsv::refusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<QString>("message");

    QTest::newRow("export: no file") << QStringList{"export-csv"} << "export-csv takes FILE.";
    QTest::newRow("export: no such file") << QStringList{"export-csv", "@/none.K48"} << "File Not Found!";
    QTest::newRow("export: not a data file") << QStringList{"export-csv", "@/list.csv"} << "Wrong File Type!";
    // The 100 bytes come from short.K48, which refusals() cuts from a full image.
    QTest::newRow("export: short file") << QStringList{"export-csv", "@/short.K48"}
                                        << "The file holds 100 bytes; a KLV-480 data file holds 128.";
    QTest::newRow("export: output folder missing") << QStringList{"export-csv", "@/good.K48", "-o", "@/nowhere/x.csv"}
                                                   << "nowhere does not exist.";
    QTest::newRow("import: no -o") << QStringList{"import-csv", "@/list.csv", "--band", "1"}
                                   << "import-csv wants the data file to write: -o FILE.";
    QTest::newRow("import: no image") << QStringList{"import-csv", "@/list.csv", "-o", "@/out.K48"}
                                      << "import-csv wants the image to import onto: --onto FILE or --band N.";
    QTest::newRow("import: both") << QStringList{"import-csv", "@/list.csv", "--band", "1", "--onto", "@/good.K48",
                                                 "-o", "@/out.K48"}
                                  << "Give either --onto or --band, not both.";
    QTest::newRow("import: band 6") << QStringList{"import-csv", "@/list.csv", "--band", "6", "-o", "@/out.K48"}
                                    << "--band takes a number from 0 to 5, not \"6\".";
    QTest::newRow("import: band by name") << QStringList{"import-csv", "@/list.csv", "--band", "VHF", "-o", "@/out.K48"}
                                          << "--band takes a number from 0 to 5, not \"VHF\".";
    // Only the start of the short-file message is looked for.
    QTest::newRow("import: onto no data file") << QStringList{"import-csv", "@/list.csv", "--onto", "@/short.K48", "-o",
                                                              "@/out.K48"}
                                               << "The file holds 100 bytes";
    QTest::newRow("import: no such list") << QStringList{"import-csv", "@/none.csv", "--band", "1", "-o", "@/out.K48"}
                                          << "File Not Found!\n@/none.csv does not exist.";
    QTest::newRow("import: empty list") << QStringList{"import-csv", "@/empty.csv", "--band", "1", "-o", "@/out.K48"}
                                        << "The file @/empty.csv could not be imported.\nThe file is empty.";
    QTest::newRow("import: no Frequency column")
        << QStringList{"import-csv", "@/names.csv", "--band", "1", "-o", "@/out.K48"}
        << "could not be imported.\nIts first line names no Frequency column, so it holds no channel list.";
    QTest::newRow("import: output is a folder")
        << QStringList{"import-csv", "@/list.csv", "--band", "1", "-o", "@"} << "is a folder.";
}

void TestCliCsv::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(path("good.K48"), DataFileBytes(1)));
    QVERIFY(WriteBytes(path("short.K48"), DataFileBytes(1).left(100)));
    QVERIFY(WriteBytes(path("list.csv"), Csv({"Location,Frequency", "1,150.005"})));
    QVERIFY(WriteBytes(path("empty.csv"), QByteArray()));
    QVERIFY(WriteBytes(path("names.csv"), Csv({"Location,Name", "1,Depot"})));
    // "@" becomes the work folder in the arguments and in the expected message alike.
    arguments.replaceInStrings(QStringLiteral("@"), folder());
    message.replace(u'@', folder());

    const CliResult result = cli(arguments);

    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    // Hidden entries are listed too, so any file a refused command left behind fails the
    // comparison.
    QStringList entries = QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    entries.sort();
    // Exactly the five files written above: no refused command created out.K48, x.csv or anything
    // else.
    QCOMPARE(entries, (QStringList{"empty.csv", "good.K48", "list.csv", "names.csv", "short.K48"}));
}

QTEST_GUILESS_MAIN(TestCliCsv)
#include "tst_clicsv.moc"
