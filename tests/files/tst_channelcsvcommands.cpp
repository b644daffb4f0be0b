#include "ChannelCsvCommands.h"
#include "ChannelCsvExport.h"
#include "DefaultImage.h"
#include "FileCommandKit.h"
#include "FullFileSystem.h"
#include "ImageHistory.h"
#include "TestSettings.h"
#include "TestShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Lets data rows pick which command run calls; Q_DECLARE_METATYPE makes it usable as a QTest
// column.
enum class Command { Import, Export };

// Copies the whole image into a QByteArray, so byte ranges can be compared with mid and left.
QByteArray Bytes(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<qsizetype>(image.size()));
}


} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(ScriptedDialogs::Kind)

class TestChannelCsvCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogs_data();
    void dialogs();
    void cancelChangesNothing_data();
    void cancelChangesNothing();

    void importShowsTheReportAndChangesOnlyTheChannels();
    void importGivesAClearMessageForWhatIsNoChannelList_data();
    void importGivesAClearMessageForWhatIsNoChannelList();
    void importOfNothingThatFitsOffersNoImport();

    void exportWritesTheChannelsAndChangesNothing_data();
    void exportWritesTheChannelsAndChangesNothing();
    void exportAsksBeforeReplacingAFile_data();
    void exportAsksBeforeReplacingAFile();
    void failedExportIsReported();
    void exportOnFullDiskKeepsOldFile();

private:
    void run(Command command);
    void openStandInWindow();
    // The program folder is where both file dialogs preset their paths.
    QString path(const QString &name) const { return QDir(m_folders.program).filePath(name); }

    std::unique_ptr<TestShell> m_shell;
    // A new temporary folder for every test; cleanup resets the shell first and only then removes
    // the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    DataFileFolders m_folders;
};

void TestChannelCsvCommands::initTestCase()
{
    UseTemporarySettings();
}

void TestChannelCsvCommands::init()
{
    m_shell = std::make_unique<TestShell>();
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    // The commands set the topic to "~ABOUT", so a different starting value shows that change.
    m_shell->pub.HelpTopic = QStringLiteral("~CHAN NUM");
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = MakeFolders(*m_dir);
}

void TestChannelCsvCommands::cleanup()
{
    m_shell.reset();
    m_dir.reset();
}

void TestChannelCsvCommands::run(Command command)
{
    if (command == Command::Import)
        ImportChannels(m_shell->context, m_folders);
    else
        ExportChannels(m_shell->context, m_folders);
}

void TestChannelCsvCommands::openStandInWindow()
{
    // A window under the name "Help" that the commands are expected to close; the check makes sure
    // it is open before the command runs.
    m_shell->children.show(QStringLiteral("Help"), [] { return new StandInForm; });
    QVERIFY(m_shell->children.window(QStringLiteral("Help")));
}

void TestChannelCsvCommands::dialogs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<ScriptedDialogs::Kind>("kind");
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QString>("defaultExtension");
    QTest::newRow("import") << Command::Import << ScriptedDialogs::Kind::OpenFile << "*.csv" << "";
    // Import presets "*.csv" with no default extension, and Export presets the image's name
    // followed by .csv, with csv as the default extension.
    QTest::newRow("export") << Command::Export << ScriptedDialogs::Kind::SaveFile << "TORVALE COMMS.csv" << "csv";
}

void TestChannelCsvCommands::dialogs()
{
    QFETCH(Command, command);
    QFETCH(ScriptedDialogs::Kind, kind);
    QFETCH(QString, presetName);
    QFETCH(QString, defaultExtension);

    // No file answer is queued, so the file dialog is the only dialog shown.
    run(command);

    QCOMPARE(m_shell->dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &shown = m_shell->dialogs.shown.constFirst();
    QCOMPARE(shown.kind, kind);
    QCOMPARE(shown.file.presetPath, path(presetName));
    QCOMPARE(shown.file.filter, QStringLiteral("CSV Files (*.csv)|*.csv"));
    QCOMPARE(shown.file.defaultExtension, defaultExtension);
}

void TestChannelCsvCommands::cancelChangesNothing_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("dataSaved");
    QTest::addColumn<bool>("chooseFile");
    // The file dialog is cancelled, or a file is chosen and its report is cancelled, with
    // DataSaved false and, once, true.
    QTest::newRow("import, file dialog cancelled") << Command::Import << false << false;
    QTest::newRow("import, report cancelled") << Command::Import << false << true;
    QTest::newRow("import, report cancelled, data saved") << Command::Import << true << true;
    QTest::newRow("export, file dialog cancelled") << Command::Export << false << false;
}

void TestChannelCsvCommands::cancelChangesNothing()
{
    QFETCH(Command, command);
    QFETCH(bool, dataSaved);
    QFETCH(bool, chooseFile);
    modPublics &pub = m_shell->pub;
    pub.DataSaved = dataSaved;
    // Sets byte 40 away from the default image, so the image differs from a freshly built one.
    pub.RadioImage[40] = 0x99;
    const ImageBytes image = pub.RadioImage;
    const BandState band = pub.Band;
    const QString list = m_dir->filePath(QStringLiteral("list.csv"));
    // A readable two-channel list, so a chosen file gets as far as the report, which the queued
    // false answer cancels.
    WriteBytes(list, "Location,Frequency\r\n1,151.000000\r\n2,152.000000\r\n");
    if (chooseFile)
        m_shell->dialogs.fileAnswers = {list};
    m_shell->dialogs.reportAnswers = {false};
    openStandInWindow();

    run(command);

    // No message box, and image, band, DataSaved and undo stack are as before, while the Help
    // window is closed and the topic changed even on cancel.
    QCOMPARE(m_shell->dialogs.messages().size(), 0);
    QVERIFY(pub.RadioImage == image);
    QVERIFY(pub.Band == band);
    QCOMPARE(pub.DataSaved, dataSaved);
    QCOMPARE(m_shell->edits.stack().count(), 0);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(QStringLiteral("Help")));
    // Nothing, not even a hidden file, is left in the program folder.
    QCOMPARE(QDir(m_folders.program).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestChannelCsvCommands::importShowsTheReportAndChangesOnlyTheChannels()
{
    modPublics &pub = m_shell->pub;
    pub.DataSaved = true;
    pub.RadioImage[ImageOffset::ScanSpeed] = 12;
    const ImageBytes before = pub.RadioImage;
    const QString list = m_dir->filePath(QStringLiteral("list.csv"));
    // Starts with a UTF-8 byte order mark, quotes a name holding a comma, lists locations out of
    // order and ends with a row outside the band.
    WriteBytes(list, "\xEF\xBB\xBFLocation,Name,Frequency,Tone,cToneFreq\r\n"
                     "2,\"Ops, north\",150.00625,TSQL,88.5\r\n"
                     "1,Base,151.0037,,\r\n"
                     "3,Far,460.0,,\r\n");
    m_shell->dialogs.fileAnswers = {list};
    openStandInWindow();

    run(Command::Import);

    // Two dialogs, the file dialog and the report; with no report answer queued the import still
    // goes ahead, as the image checks show.
    QCOMPARE(m_shell->dialogs.shown.size(), 2);
    const ScriptedDialogs::Shown &shown = m_shell->dialogs.shown.constLast();
    QCOMPARE(shown.kind, ScriptedDialogs::Kind::Report);
    QCOMPARE(shown.report.title, QStringLiteral("Import Channels"));
    QCOMPARE(shown.report.acceptText, QStringLiteral("Import"));
    // The summary begins with the chosen file in native separators, then a new line.
    QVERIFY(shown.report.summary.startsWith(QDir::toNativeSeparators(list) + u'\n'));
    QVERIFY(shown.report.summary.contains(QStringLiteral("1 taken as they are, 1 snapped down onto the channel step, "
                                                         "1 refused, 0 past the sixteenth channel.")));
    QCOMPARE(shown.report.lines,
             (QStringList{"Line 3, location 1: channel 1, 151.003700 MHz snapped to 151.00000 MHz (5 kHz step), Carrier",
                          "Line 2, location 2: channel 2, 150.00625 MHz (6.25 kHz step), CTCSS 88.5 Hz: taken as it is",
                          "Line 4, location 3: refused: 460.0 MHz is outside the band, 150-174 MHz; it lies in band "
                          "\"UHF 450-470\""}));

    QCOMPARE(pub.DataSaved, false);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(QStringLiteral("Help")));
    // The count becomes 2 because location 3 was refused, and ScanSpeed keeps the 12 set before.
    QCOMPARE(pub.RadioImage[ImageOffset::ChannelCount], 2);
    QCOMPARE(pub.RadioImage[ImageOffset::ScanSpeed], 12);
    // Records begin at byte 16, four bytes each, so bytes 16 to 27 are channels 1 to 3.
    const QByteArray channels = Bytes(pub.RadioImage).mid(16, 12);
    QCOMPARE(channels, QByteArray("\x99\x20\x01\x00"   // 151.000, Carrier
                                  "\x79\xE1\x13\x08"   // 150.00625 on the 6.25 kHz step, CTCSS 88.5
                                  "\xA0\xA2\x00\x00",  // channel 3 kept, disabled
                                  12));
    // Past the sixteen records, from byte 16 + 16 × 4 = 80, and in the first 7 bytes nothing
    // changes.
    QCOMPARE(Bytes(pub.RadioImage).mid(80), Bytes(before).mid(80));
    QCOMPARE(Bytes(pub.RadioImage).left(7), Bytes(before).left(7));

    // One step, undone and redone whole.
    const ImageBytes imported = pub.RadioImage;
    QUndoStack &steps = m_shell->edits.stack();
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.undoText(), QStringLiteral("Import Channels"));
    // Set true just before undo, to show that undoing the import clears DataSaved again.
    pub.DataSaved = true;
    steps.undo();
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, false);
    steps.redo();
    QVERIFY(pub.RadioImage == imported);
}

void TestChannelCsvCommands::importGivesAClearMessageForWhatIsNoChannelList_data()
{
    QTest::addColumn<QString>("name");
    // A null array writes no file; QByteArray("") is not null, so the empty row does write a file
    // of zero bytes.
    QTest::addColumn<QByteArray>("contents"); // none: no file at all
    QTest::addColumn<QString>("message");

    const QString cannot = QStringLiteral("could not be imported.\n");
    const QString unchanged = QStringLiteral("\nThe data in memory has not been changed.");
    QTest::newRow("no file") << "gone.csv" << QByteArray() << "File Not Found!";
    // A folder under the chosen name gets the same message as a missing file.
    QTest::newRow("a folder") << "folder.csv" << QByteArray() << "File Not Found!";
    QTest::newRow("empty") << "empty.csv" << QByteArray("") << cannot + "The file is empty." + unchanged;
    QTest::newRow("header without Frequency") << "names.csv" << QByteArray("Location,Name\n1,A\n")
                                              << cannot + "Its first line names no Frequency column, so it holds no "
                                                          "channel list." + unchanged;
    // 128 zero bytes, read as a file that is not text.
    QTest::newRow("binary") << "radio.K48" << QByteArray(128, '\0') << cannot + "The file is not a text file." + unchanged;
}

void TestChannelCsvCommands::importGivesAClearMessageForWhatIsNoChannelList()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString file = m_dir->filePath(name);
    if (name == QStringLiteral("folder.csv"))
        QVERIFY(QDir().mkpath(file));
    else if (!contents.isNull())
        WriteBytes(file, contents);
    modPublics &pub = m_shell->pub;
    pub.DataSaved = true;
    const ImageBytes before = pub.RadioImage;
    m_shell->dialogs.fileAnswers = {file};

    run(Command::Import);

    // The file dialog and one message; only the end of the message is fixed, since it starts with
    // the file's name.
    QCOMPARE(m_shell->dialogs.shown.size(), 2);
    const QString shown = m_shell->dialogs.messageTexts().value(0);
    QVERIFY2(shown.endsWith(message), qPrintable(shown));
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, true);
}

void TestChannelCsvCommands::importOfNothingThatFitsOffersNoImport()
{
    modPublics &pub = m_shell->pub;
    pub.DataSaved = true;
    const ImageBytes before = pub.RadioImage;
    const QString list = m_dir->filePath(QStringLiteral("uhf.csv"));
    WriteBytes(list, "Location,Frequency\n1,460.0\n2,470.0\n");
    m_shell->dialogs.fileAnswers = {list};
    // Yes is queued for the report, yet with every row outside the band it offers no Import
    // button, so nothing is changed.
    m_shell->dialogs.reportAnswers = {true};

    run(Command::Import);

    const ScriptedDialogs::Shown &shown = m_shell->dialogs.shown.constLast();
    QCOMPARE(shown.kind, ScriptedDialogs::Kind::Report);
    QVERIFY(shown.report.acceptText.isEmpty());
    QVERIFY(shown.report.summary.contains(QStringLiteral("Nothing can be imported into band \"VHF 150-174\".")));
    QCOMPARE(shown.report.lines.size(), 2);
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, true);
    QCOMPARE(m_shell->edits.stack().count(), 0);
}

void TestChannelCsvCommands::exportWritesTheChannelsAndChangesNothing_data()
{
    QTest::addColumn<bool>("dataSaved");
    QTest::newRow("saved") << true;
    QTest::newRow("not saved") << false;
}

void TestChannelCsvCommands::exportWritesTheChannelsAndChangesNothing()
{
    QFETCH(bool, dataSaved);
    modPublics &pub = m_shell->pub;
    pub.DataSaved = dataSaved;
    // With count 3 and byte 2 of every record from channel 3 on cleared, three channels are in
    // use: a header and three rows give 4 CRLF line ends.
    pub.RadioImage[ImageOffset::ChannelCount] = 3;
    for (int channel = 3; channel < 16; ++channel)
        pub.RadioImage[18 + 4 * channel] = 0x00;
    const ImageBytes before = pub.RadioImage;
    const QString file = path(QStringLiteral("plan.csv"));
    m_shell->dialogs.fileAnswers = {file};
    openStandInWindow();

    run(Command::Export);

    QCOMPARE(m_shell->dialogs.messages().size(), 0);
    QCOMPARE(FileBytes(file), ExportChannelsCsv(before, pub.Band));
    QCOMPARE(FileBytes(file).count("\r\n"), 4);
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, dataSaved);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(QStringLiteral("Help")));

    // What was exported imports back onto the same channels.
    pub.RadioImage[16] = 0x12;
    m_shell->dialogs.fileAnswers = {file};
    run(Command::Import);
    QVERIFY(pub.RadioImage == before);
}

void TestChannelCsvCommands::exportAsksBeforeReplacingAFile_data()
{
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << QList<MsgAnswer>{MsgAnswer::Yes} << 1 << true;
    // No opens the save dialog again, and with no second file answer queued that dialog is
    // cancelled, which makes 2 save dialogs and no write.
    QTest::newRow("No, then cancel the dialog") << QList<MsgAnswer>{MsgAnswer::No} << 2 << false;
    QTest::newRow("Cancel") << QList<MsgAnswer>{MsgAnswer::Cancel} << 1 << false;
}

void TestChannelCsvCommands::exportAsksBeforeReplacingAFile()
{
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(int, saveDialogs);
    QFETCH(bool, replaced);
    const QString file = path(QStringLiteral("plan.csv"));
    WriteBytes(file, "old");
    m_shell->dialogs.fileAnswers = {file};
    m_shell->dialogs.messageAnswers = answers;

    run(Command::Export);

    // The overwrite warning is asked exactly once, in every row.
    QCOMPARE(m_shell->dialogs.messageTexts(), QStringList{"File Exists...Overwrite it?"});
    QCOMPARE(m_shell->dialogs.messages().constFirst().title, QStringLiteral("File Warning"));
    int shownDialogs = 0;
    for (const ScriptedDialogs::Shown &shown : m_shell->dialogs.shown)
        shownDialogs += shown.kind == ScriptedDialogs::Kind::SaveFile;
    QCOMPARE(shownDialogs, saveDialogs);
    QCOMPARE(FileBytes(file) != QByteArray("old"), replaced);
}

void TestChannelCsvCommands::failedExportIsReported()
{
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    // The "gone" folder does not exist, so the write fails with the system's reason.
    const QString file = path(QStringLiteral("gone/plan.csv"));
    m_shell->dialogs.fileAnswers = {file};

    run(Command::Export);

    const MessageBoxRequest report = m_shell->dialogs.messages().constLast();
    QVERIFY2(report.text.startsWith(QStringLiteral("The channels could not be exported to the file %1.\n")
                                        .arg(QDir::toNativeSeparators(file))),
             qPrintable(report.text));
    QVERIFY2(report.text.contains(QStringLiteral("No such file or directory")), qPrintable(report.text));
    QCOMPARE(report.icon, MsgIcon::Critical);
    QCOMPARE(pub.DataSaved, false);
    // DataSaved stays false and no file is created.
    QVERIFY(!QFile::exists(file));
}

void TestChannelCsvCommands::exportOnFullDiskKeepsOldFile()
{
    // A file system with no space left; the old file is written first, then the rest of it is
    // filled.
    MOUNT_FULL_FILE_SYSTEM(stick);
    const QString file = stick.filePath(QStringLiteral("plan.csv"));
    const QByteArray old("Location,Frequency\r\n1,150.005000\r\n");
    WriteBytes(file, old);
    stick.fill();
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    const ImageBytes before = pub.RadioImage;
    m_shell->dialogs.fileAnswers = {file};
    m_shell->dialogs.messageAnswers = {MsgAnswer::Yes};

    run(Command::Export);

    // Overwrite is confirmed, then the failed write is reported with the path and "No space left
    // on device".
    QCOMPARE(m_shell->dialogs.messageTexts(),
             (QStringList{QStringLiteral("File Exists...Overwrite it?"),
                          QStringLiteral("The channels could not be exported to the file %1.\nNo space left on device")
                              .arg(QDir::toNativeSeparators(file))}));
    QCOMPARE(m_shell->dialogs.messages().constLast().icon, MsgIcon::Critical);
    // The old file keeps its bytes, and the image and DataSaved are unchanged.
    QCOMPARE(FileBytes(file), old);
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, false);
    // No temporary file is left behind on the stick either.
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("filler"), QStringLiteral("plan.csv")}));
}

QTEST_MAIN(TestChannelCsvCommands)
#include "tst_channelcsvcommands.moc"
