/*
 * Tests the open and save data-file commands against a TestShell whose scripted dialogs hand out
 * queued file and message answers and record every dialog they show. init gives each test a fresh
 * shell with a band 2 default image and a temporary folder set. Each test seeds the shell's image,
 * band and DataSaved flag and writes files into the program folder. It then calls run and checks
 * the recorded dialogs, the image bytes, the band state, DataSaved and HelpTopic. cleanup destroys
 * the shell before the temporary folder.
 */
#include "DataFileCommands.h"
#include "DefaultImage.h"
#include "FileCommandKit.h"
#include "FullFileSystem.h"
#include "ImageChange.h"
#include "ImageHistory.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "modRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// Selects which of the two commands run calls, so one data row can drive either command.
enum class Command { Open, Save };

// Copies count bytes starting at from; tests compare only the first 128 bytes because a data file
// holds 128 while the image holds more (saveThenOpenRestoresEveryByte writes 256).
QByteArray ImagePart(const ImageBytes &image, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + from), count);
}

// A data file whose band byte is set and whose other bytes differ from any
// default image.
QByteArray DataFileWithBandCode(quint8 bandCode)
{
    QByteArray bytes(128, '\x5A');
    // Only the band byte varies between callers, so open tests can trace how each band code is
    // decoded while the rest stays fixed.
    bytes[ImageOffset::BandCode] = static_cast<char>(bandCode);
    return bytes;
}


} // namespace

// QTest::addColumn and QFETCH need these enum types registered as metatypes to carry them in data
// rows.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(MsgAnswer)

class TestDataFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QTest calls each _data slot to build a table and then runs the matching slot once per row.
    void dialogs_data();
    void dialogs();
    void dialogsStartInDocumentsWhenProgramFolderIsNotWritable_data();
    void dialogsStartInDocumentsWhenProgramFolderIsNotWritable();
    void cancelChangesNothing_data();
    void cancelChangesNothing();

    void openChecks_data();
    void openChecks();
    void unsavedDataQuestion_data();
    void unsavedDataQuestion();
    void openStartsANewHistory_data();
    void openStartsANewHistory();
    void bandAfterOpen_data();
    void bandAfterOpen();
    void shortFileLeavesImageAsItWas_data();
    void shortFileLeavesImageAsItWas();
    void fileGoneBeforeReadingIsReported();

    void saveThenOpenRestoresEveryByte_data();
    void saveThenOpenRestoresEveryByte();
    void saveOverLongerFileLeavesExactly128Bytes();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void labelOfSpacesGivesBareExtension();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveOnFullDiskKeepsOldFile_data();
    void saveOnFullDiskKeepsOldFile();

private:
    void run(Command command);
    void openStandInWindow();
    // The program folder is where both dialogs are expected to start while it is writable.
    QString dataPath(const QString &name) const { return QDir(m_folders.program).filePath(name); }

    // Rebuilt for every test by init, so no answers, windows or image changes leak from one test
    // to the next.
    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Derived from m_dir by MakeFolders; a test may change its program path, as the system-folder
    // row does.
    DataFileFolders m_folders;
};

void TestDataFileCommands::initTestCase()
{
    // Keeps registry writes such as modRegistry::SaveBand in bandAfterOpen out of the real
    // settings.
    UseTemporarySettings();
}

void TestDataFileCommands::init()
{
    m_shell = std::make_unique<TestShell>();
    // The image is built for band 2 and FreqBand is set to match, so tests that expect the band to
    // be left alone compare against 2.
    BuildDefaultImage(m_shell->pub, 2);
    m_shell->pub.Band.FreqBand = 2;
    // Starts with a topic that differs from "~ABOUT", so tests can see that each command resets
    // HelpTopic.
    m_shell->pub.HelpTopic = QStringLiteral("~CHAN NUM");
    m_dir = std::make_unique<QTemporaryDir>();
    // m_dir must exist before MakeFolders runs, because the folders come from it.
    m_folders = MakeFolders(*m_dir);
}

void TestDataFileCommands::cleanup()
{
    // The shell and its windows go first; the temporary folder they may refer to is deleted after
    // them.
    m_shell.reset();
    m_dir.reset();
}

void TestDataFileCommands::run(Command command)
{
    if (command == Command::Open)
        OpenDataFile(m_shell->context, m_folders);
    else
        SaveDataFile(m_shell->context, m_folders);
}

void TestDataFileCommands::openStandInWindow()
{
    // A Help child window is opened so cancelChangesNothing can check that a command closes it
    // even when cancelled.
    m_shell->children.show(QStringLiteral("Help"), [] { return new StandInForm; });
    QVERIFY(m_shell->children.window(QStringLiteral("Help")));
}

void TestDataFileCommands::dialogs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<ScriptedDialogs::Kind>("kind");
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("topic");
    // Open presets the folder with "*.K48" and has no default extension; save presets the name
    // taken from the image label, as labelOfSpacesGivesBareExtension shows.
    QTest::newRow("open") << Command::Open << ScriptedDialogs::Kind::OpenFile << "*.K48"
                          << "KLV480 Files (*.K48)|*.K48" << "" << "~LOAD FILE";
    QTest::newRow("save") << Command::Save << ScriptedDialogs::Kind::SaveFile << "TORVALE COMMS.K48"
                          << "KLV-480 Files (*.K48)|*.K48" << "K48" << "~SAVE FILE";
}

void TestDataFileCommands::dialogs()
{
    QFETCH(Command, command);
    QFETCH(ScriptedDialogs::Kind, kind);
    QFETCH(QString, presetName);
    QFETCH(QString, filter);
    QFETCH(QString, defaultExtension);
    QFETCH(QString, topic);
    QString topicWhileShown;
    // After run, HelpTopic has already returned to "~ABOUT", so the topic is captured while the
    // dialog is shown to see the topic the command set.
    m_shell->dialogs.onShown = [&](const ScriptedDialogs::Shown &) { topicWhileShown = m_shell->pub.HelpTopic; };

    run(command);

    QCOMPARE(m_shell->dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &shown = m_shell->dialogs.shown.constFirst();
    QCOMPARE(shown.kind, kind);
    QCOMPARE(shown.file.presetPath, dataPath(presetName));
    QCOMPARE(shown.file.filter, filter);
    QCOMPARE(shown.file.defaultExtension, defaultExtension);
    QCOMPARE(topicWhileShown, topic);
}

void TestDataFileCommands::dialogsStartInDocumentsWhenProgramFolderIsNotWritable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only program folder") << "read-only";
    QTest::newRow("missing program folder") << "missing";
    // A folder that not even an administrator can make files in.
    QTest::newRow("system folder") << "system";
}

void TestDataFileCommands::dialogsStartInDocumentsWhenProgramFolderIsNotWritable()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("read-only")) {
        // Permission bits do not stop root, so this row would not test anything there.
        if (geteuid() == 0)
            QSKIP("permission bits do not keep an administrator out of a folder");
        QVERIFY(QFile::setPermissions(m_folders.program, QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == QLatin1String("missing")) {
        QVERIFY(QDir(m_folders.program).removeRecursively());
    } else {
        m_folders.program = QStringLiteral("/proc");
    }

    run(Command::Open);
    run(Command::Save);
    // Gives owner write back so QTemporaryDir can delete the folder; the result is ignored because
    // for the missing and system rows there is nothing to restore.
    QFile::setPermissions(m_folders.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(m_shell->dialogs.shown.size(), 2);
    // Both dialogs fall back to the documents folder, open with "*.K48" and save with the label
    // name.
    QCOMPARE(m_shell->dialogs.shown.at(0).file.presetPath, m_folders.documents + QStringLiteral("/*.K48"));
    QCOMPARE(m_shell->dialogs.shown.at(1).file.presetPath, m_folders.documents + QStringLiteral("/TORVALE COMMS.K48"));
}

void TestDataFileCommands::cancelChangesNothing_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("open") << Command::Open;
    QTest::newRow("save") << Command::Save;
}

// No file answer is scripted, so each dialog is cancelled; the command must then leave every piece
// of state as it was.
void TestDataFileCommands::cancelChangesNothing()
{
    QFETCH(Command, command);
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    // One byte is changed so that the image differs from a freshly built default and any reload
    // would be noticed.
    pub.RadioImage[40] = 0x99;
    const ImageBytes image = pub.RadioImage;
    const BandState band = pub.Band;
    openStandInWindow();

    run(command);

    QCOMPARE(m_shell->dialogs.messages().size(), 0);
    QVERIFY(pub.RadioImage == image);
    QVERIFY(pub.Band == band);
    QCOMPARE(pub.DataSaved, false);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(QStringLiteral("Help")));
    // Hidden files are listed too, so a leftover temporary file would also fail the check.
    QCOMPARE(QDir(m_folders.program).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDataFileCommands::openChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("create"); // "file", "folder" or "" for nothing
    QTest::addColumn<QString>("message");
    // The rows show the extension is matched without regard to case and only after the last dot.
    QTest::newRow("upper-case extension") << "RADIO.K48" << "file" << "";
    QTest::newRow("lower-case extension") << "radio.k48" << "file" << "";
    QTest::newRow("other extension") << "radio.txt" << "file" << "Wrong File Type!";
    QTest::newRow("no extension") << "radio" << "file" << "Wrong File Type!";
    QTest::newRow("extension before the last dot") << "radio.K48.bak" << "file" << "Wrong File Type!";
    // A missing file and a folder with a .K48 name both give the same message.
    QTest::newRow("missing file") << "typed.K48" << "" << "File Not Found!";
    QTest::newRow("folder of that name") << "folder.K48" << "folder" << "File Not Found!";
}

void TestDataFileCommands::openChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, create);
    QFETCH(QString, message);
    const QString path = dataPath(name);
    if (create == QLatin1String("file"))
        WriteBytes(path, DataFileWithBandCode(0x82));
    else if (create == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    modPublics &pub = m_shell->pub;
    const ImageBytes before = pub.RadioImage;
    m_shell->dialogs.fileAnswers = {path};

    run(Command::Open);

    // An empty expected message marks a row where the open must succeed.
    const bool opened = message.isEmpty();
    QCOMPARE(m_shell->dialogs.messageTexts(), opened ? QStringList() : QStringList{message});
    if (opened) {
        QCOMPARE(ImagePart(pub.RadioImage, 0, 128), DataFileWithBandCode(0x82));
        // Band code 0x82 decodes to band 1 (see the bandAfterOpen rows), replacing the band 2 set
        // by init.
        QCOMPARE(pub.Band.FreqBand, 1);
    } else {
        QVERIFY(pub.RadioImage == before);
        QCOMPARE(pub.Band.FreqBand, 2);
        // Error boxes from open have an empty title and only an Ok button.
        QCOMPARE(m_shell->dialogs.messages().constFirst().title, QString());
        QCOMPARE(m_shell->dialogs.messages().constFirst().buttons, MsgButtons::Ok);
    }
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestDataFileCommands::unsavedDataQuestion_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("no") << MsgAnswer::No;
    QTest::newRow("yes") << MsgAnswer::Yes;
}

// The unsaved-data question comes before the file is read. Yes loads the file and marks the data
// saved; No leaves the image, the band and the flag untouched.
void TestDataFileCommands::unsavedDataQuestion()
{
    QFETCH(MsgAnswer, answer);
    const QString path = dataPath(QStringLiteral("other.K48"));
    WriteBytes(path, DataFileWithBandCode(0x88));
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    const ImageBytes before = pub.RadioImage;
    const BandState bandBefore = pub.Band;
    m_shell->dialogs.fileAnswers = {path};
    m_shell->dialogs.messageAnswers = {answer};

    run(Command::Open);

    const QList<MessageBoxRequest> asked = m_shell->dialogs.messages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().text, QStringLiteral("Current Data Not Saved!\r\nLoad New Data Anyway?"));
    QCOMPARE(asked.constFirst().buttons, MsgButtons::YesNo);
    QCOMPARE(asked.constFirst().icon, MsgIcon::Exclamation);
    QCOMPARE(asked.constFirst().title, QStringLiteral("Data Not Saved"));
    if (answer == MsgAnswer::Yes) {
        QCOMPARE(ImagePart(pub.RadioImage, 0, 128), DataFileWithBandCode(0x88));
        QCOMPARE(pub.DataSaved, true);
        // Band code 0x88 decodes to band 4.
        QCOMPARE(pub.Band.FreqBand, 4);
    } else {
        QVERIFY(pub.RadioImage == before);
        QCOMPARE(pub.DataSaved, false);
        QVERIFY(pub.Band == bandBefore);
    }
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestDataFileCommands::openStartsANewHistory_data()
{
    QTest::addColumn<QString>("chosen"); // empty: the dialog is cancelled
    QTest::addColumn<MsgAnswer>("unsavedAnswer");
    QTest::addColumn<bool>("newHistory");
    QTest::newRow("another image opened") << "other.K48" << MsgAnswer::Yes << true;
    QTest::newRow("the same image opened") << "same.K48" << MsgAnswer::Yes << true;
    QTest::newRow("dialog cancelled") << "" << MsgAnswer::Yes << false;
    QTest::newRow("unsaved data kept") << "other.K48" << MsgAnswer::No << false;
    QTest::newRow("wrong file type") << "other.txt" << MsgAnswer::Yes << false;
}

// Only a successful open clears the undo history. A cancel, a No to the unsaved question or a
// wrong file type keeps the single recorded step.
void TestDataFileCommands::openStartsANewHistory()
{
    QFETCH(QString, chosen);
    QFETCH(MsgAnswer, unsavedAnswer);
    QFETCH(bool, newHistory);
    modPublics &pub = m_shell->pub;
    QUndoStack &steps = m_shell->edits.stack();
    {
        // The edit happens inside the ImageChange's scope; leaving the block records it as one
        // undo step, which is why count is 1 whenever no new history starts.
        const ImageChange change(m_shell->edits, QStringLiteral("Scan Speed"));
        pub.RadioImage[ImageOffset::ScanSpeed] = 9;
    }
    pub.DataSaved = false;
    WriteBytes(dataPath(QStringLiteral("other.K48")), DataFileWithBandCode(0x88));
    WriteBytes(dataPath(QStringLiteral("other.txt")), DataFileWithBandCode(0x88));
    // same.K48 holds the current image's first 128 bytes, so opening it changes no bytes, yet the
    // history must still restart.
    WriteBytes(dataPath(QStringLiteral("same.K48")), ImagePart(pub.RadioImage, 0, 128));
    // std::nullopt scripts a cancelled file dialog for the empty-name row.
    m_shell->dialogs.fileAnswers = {chosen.isEmpty() ? std::nullopt : std::optional(dataPath(chosen))};
    m_shell->dialogs.messageAnswers = {unsavedAnswer};

    run(Command::Open);

    QCOMPARE(steps.count(), newHistory ? 0 : 1);
    // DataSaved comes back true only when the open succeeded, so it tracks newHistory.
    QCOMPARE(pub.DataSaved, newHistory);
}

void TestDataFileCommands::bandAfterOpen_data()
{
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("ifOffset");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    // The band before the open is 2 (405 to 425 MHz, +45).
    QTest::newRow("0x40: offset only") << 0x40 << 2 << -48 << 405.0F << 425.0F;
    QTest::newRow("0x01: offset only") << 0x01 << 2 << -45 << 405.0F << 425.0F;
    QTest::newRow("0x83: first pattern wins") << 0x83 << 0 << 45 << 29.7F << 50.0F;
    QTest::newRow("0x82: table limits") << 0x82 << 1 << 45 << 150.0F << 174.0F;
    QTest::newRow("0xA1: band 0") << 0xA1 << 0 << 70 << 29.7F << 50.0F;
    QTest::newRow("0x04: band 3") << 0x04 << 3 << -45 << 450.0F << 470.0F;
    QTest::newRow("0x08: band 5") << 0x08 << 5 << -45 << 850.0F << 870.0F;
}

void TestDataFileCommands::bandAfterOpen()
{
    QFETCH(int, bandCode);
    QFETCH(int, band);
    QFETCH(int, ifOffset);
    QFETCH(float, low);
    QFETCH(float, high);
    // The stored setting is set to 2 first; the final check shows that open changes the band in
    // memory but leaves the stored setting at "2".
    modRegistry::SaveBand(2);
    const QString path = dataPath(QStringLiteral("band.K48"));
    WriteBytes(path, DataFileWithBandCode(static_cast<quint8>(bandCode)));
    m_shell->dialogs.fileAnswers = {path};

    run(Command::Open);

    const BandState &state = m_shell->pub.Band;
    QCOMPARE(state.FreqBand, band);
    QCOMPARE(state.IfOffsetMHz, ifOffset);
    QCOMPARE(state.BandLowMHz, low);
    QCOMPARE(state.BandHighMHz, high);
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QString()),
             QStringLiteral("2"));
}

void TestDataFileCommands::shortFileLeavesImageAsItWas_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("dataSaved");
    // Every size below 128, including an empty file, is rejected, and the report gives the actual
    // size.
    QTest::newRow("57 bytes, saved data") << 57 << true;
    QTest::newRow("127 bytes, unsaved data") << 127 << false;
    QTest::newRow("empty") << 0 << true;
}

void TestDataFileCommands::shortFileLeavesImageAsItWas()
{
    QFETCH(int, size);
    QFETCH(bool, dataSaved);
    const QString path = dataPath(QStringLiteral("short.K48"));
    WriteBytes(path, DataFileWithBandCode(0xA1).left(size));
    modPublics &pub = m_shell->pub;
    pub.DataSaved = dataSaved;
    const ImageBytes before = pub.RadioImage;
    const BandState bandBefore = pub.Band;
    m_shell->dialogs.fileAnswers = {path};

    run(Command::Open);

    // The last message is taken because the 127-byte row has unsaved data, so the unsaved question
    // comes before the report.
    QVERIFY(!m_shell->dialogs.messages().isEmpty());
    const MessageBoxRequest report = m_shell->dialogs.messages().constLast();
    QCOMPARE(report.text, QStringLiteral("The file %1 could not be opened.\n"
                                         "The file holds %2 bytes; a KLV-480 data file holds 128.\n"
                                         "The data in memory has not been changed.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(size));
    QCOMPARE(report.icon, MsgIcon::Critical);
    QVERIFY(pub.RadioImage == before);
    QVERIFY(pub.Band == bandBefore);
    QCOMPARE(pub.DataSaved, dataSaved);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestDataFileCommands::fileGoneBeforeReadingIsReported()
{
    // The file disappears (a memory stick pulled) while the user answers.
    const QString path = dataPath(QStringLiteral("stick.K48"));
    WriteBytes(path, DataFileWithBandCode(0x82));
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    const ImageBytes before = pub.RadioImage;
    m_shell->dialogs.fileAnswers = {path};
    // The file is removed when the unsaved question appears, after its path was chosen but before
    // it is read, so the second message is the read failure.
    m_shell->dialogs.onShown = [&](const ScriptedDialogs::Shown &shown) {
        if (shown.kind == ScriptedDialogs::Kind::Message)
            QFile::remove(path);
    };

    run(Command::Open);

    const QStringList texts = m_shell->dialogs.messageTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(1).contains(QDir::toNativeSeparators(path)), qPrintable(texts.at(1)));
    // The report carries the system's error text as well as the native-form path.
    QVERIFY2(texts.at(1).contains(QStringLiteral("No such file or directory")), qPrintable(texts.at(1)));
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, false);
    QCOMPARE(pub.Band.FreqBand, 2);
}

void TestDataFileCommands::saveThenOpenRestoresEveryByte_data()
{
    QTest::addColumn<int>("firstValue");
    QTest::newRow("0x00 to 0x7F") << 0x00;
    QTest::newRow("0x80 to 0xFF") << 0x80;
}

void TestDataFileCommands::saveThenOpenRestoresEveryByte()
{
    QFETCH(int, firstValue);
    modPublics &pub = m_shell->pub;
    // Bytes 0 to 127 receive 0x00 to 0x7F in one row and 0x80 to 0xFF in the other, so every byte
    // value passes through the file. For example, firstValue 0x80 with i 127 gives 0xFF. Positions
    // from 128 on wrap back through the byte range but are never saved.
    for (int i = 0; i < 256; ++i)
        pub.RadioImage[i] = static_cast<quint8>(firstValue + i);
    const ImageBytes saved = pub.RadioImage;
    pub.DataSaved = false;
    const QString path = dataPath(QStringLiteral("every byte.K48"));
    m_shell->dialogs.fileAnswers = {path};

    run(Command::Save);

    QCOMPARE(pub.DataSaved, true);
    // Only the first 128 bytes reach the file.
    QCOMPARE(FileBytes(path), ImagePart(saved, 0, 128));

    // A band 1 default image with DataSaved true means open asks nothing and has to restore every
    // saved byte by itself.
    BuildDefaultImage(pub, 1);
    pub.DataSaved = true;
    m_shell->dialogs.fileAnswers = {path};
    run(Command::Open);

    QCOMPARE(m_shell->dialogs.messages().size(), 0);
    QCOMPARE(ImagePart(pub.RadioImage, 0, 128), ImagePart(saved, 0, 128));
}

void TestDataFileCommands::saveOverLongerFileLeavesExactly128Bytes()
{
    const QString path = dataPath(QStringLiteral("longer.K48"));
    // A 1000-byte file is overwritten (answer Yes), and the file must end up cut to 128 bytes, not
    // keep its old tail.
    WriteBytes(path, QByteArray(1000, '\xEE'));
    m_shell->dialogs.fileAnswers = {path};
    m_shell->dialogs.messageAnswers = {MsgAnswer::Yes};

    run(Command::Save);

    QCOMPARE(FileBytes(path), ImagePart(m_shell->pub.RadioImage, 0, 128));
}

void TestDataFileCommands::overwriteQuestion_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("dialogsShown");
    QTest::newRow("yes") << MsgAnswer::Yes << true << 1;
    // No shows the save dialog again; the second file answer, std::nullopt, then cancels it.
    QTest::newRow("no: the dialog again, then cancel") << MsgAnswer::No << false << 2;
    QTest::newRow("cancel") << MsgAnswer::Cancel << false << 1;
}

void TestDataFileCommands::overwriteQuestion()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, written);
    QFETCH(int, dialogsShown);
    const QString path = dataPath(QStringLiteral("there.K48"));
    WriteBytes(path, QByteArray("old contents"));
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    m_shell->dialogs.fileAnswers = {path, std::nullopt};
    m_shell->dialogs.messageAnswers = {answer};

    run(Command::Save);

    const QList<MessageBoxRequest> asked = m_shell->dialogs.messages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().text, QStringLiteral("File Exists...Overwrite it?"));
    QCOMPARE(asked.constFirst().buttons, MsgButtons::YesNoCancel);
    // Cancel is the default button, so pressing Enter does not overwrite.
    QCOMPARE(asked.constFirst().defaultButton, std::optional<MsgAnswer>(MsgAnswer::Cancel));
    QCOMPARE(asked.constFirst().icon, MsgIcon::Exclamation);
    QCOMPARE(asked.constFirst().title, QStringLiteral("File Warning"));

    QList<QString> presets;
    for (const ScriptedDialogs::Shown &shown : std::as_const(m_shell->dialogs.shown)) {
        if (shown.kind == ScriptedDialogs::Kind::SaveFile)
            presets << shown.file.presetPath;
    }
    // Each time the save dialog is shown it is preset with the label name, not the path chosen
    // before.
    QCOMPARE(presets, QList<QString>(dialogsShown, dataPath(QStringLiteral("TORVALE COMMS.K48"))));
    QCOMPARE(FileBytes(path), written ? ImagePart(pub.RadioImage, 0, 128) : QByteArray("old contents"));
    QCOMPARE(pub.DataSaved, written);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestDataFileCommands::labelOfSpacesGivesBareExtension()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // An all-space label leaves an empty name part, so the preset is just the extension in the
    // program folder.
    std::fill_n(image.begin() + ImageOffset::RadioFileName, ImageOffset::RadioFileNameLength, quint8(' '));

    run(Command::Save);

    QCOMPARE(m_shell->dialogs.shown.constFirst().file.presetPath, m_folders.program + QStringLiteral("/.K48"));
}

void TestDataFileCommands::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << "readonly.K48" << "The file is read-only.";
    QTest::newRow("folder gone") << "gone/radio.K48" << "No such file or directory";
}

void TestDataFileCommands::failedSaveIsReported()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dataPath(name);
    // The "gone" row has no folder, so only the read-only row gets an existing file to protect.
    const bool existing = QFileInfo(path).dir().exists();
    if (existing) {
        WriteBytes(path, QByteArray("protected"));
        // Read permission only, so the overwrite answered Yes must fail and leave "protected" in
        // place.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    m_shell->dialogs.fileAnswers = {path};
    m_shell->dialogs.messageAnswers = {MsgAnswer::Yes};

    run(Command::Save);

    QVERIFY(!m_shell->dialogs.messages().isEmpty());
    const MessageBoxRequest report = m_shell->dialogs.messages().constLast();
    QCOMPARE(report.text, QStringLiteral("The data could not be saved to the file %1.\n%2\nThe data has NOT been saved.")
                              .arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(report.icon, MsgIcon::Critical);
    QCOMPARE(pub.DataSaved, false);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    if (existing)
        QCOMPARE(FileBytes(path), QByteArray("protected"));
    else
        QVERIFY(!QFileInfo::exists(path));
}

void TestDataFileCommands::saveOnFullDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("same name, overwrite answered Yes") << true;
    QTest::newRow("new name") << false;
}

void TestDataFileCommands::saveOnFullDiskKeepsOldFile()
{
    QFETCH(bool, existing);
    // The macro provides stick, a file system whose fill uses up its free space, leaving a
    // "filler" file behind.
    MOUNT_FULL_FILE_SYSTEM(stick);
    const QString path = stick.filePath(QStringLiteral("radio.K48"));
    const QByteArray old = DataFileWithBandCode(0xA1);
    if (existing)
        WriteBytes(path, old);
    stick.fill();
    modPublics &pub = m_shell->pub;
    pub.DataSaved = false;
    m_shell->dialogs.fileAnswers = {path};
    m_shell->dialogs.messageAnswers = {MsgAnswer::Yes};

    run(Command::Save);

    const QList<MessageBoxRequest> shown = m_shell->dialogs.messages();
    // With an existing file the overwrite question comes first, then the error report.
    QCOMPARE(shown.size(), existing ? 2 : 1);
    QCOMPARE(shown.constLast().text,
             QStringLiteral("The data could not be saved to the file %1.\nNo space left on device\n"
                            "The data has NOT been saved.")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(shown.constLast().icon, MsgIcon::Critical);
    QCOMPARE(pub.DataSaved, false);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    if (existing)
        QCOMPARE(FileBytes(path), old);
    else
        QVERIFY(!QFileInfo::exists(path));
    // No temporary file is left behind on the stick either.
    const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    // Only the filler and any old file may remain; a leftover temporary file would show up here.
    QCOMPARE(left, existing ? QStringList({QStringLiteral("filler"), QStringLiteral("radio.K48")})
                            : QStringList({QStringLiteral("filler")}));
}

QTEST_MAIN(TestDataFileCommands)
#include "tst_datafilecommands.moc"
