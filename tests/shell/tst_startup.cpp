/*
 * Tests the main window's start-up through MainWindowFixture, where showAndLoad runs the load
 * sequence. The sequence reads the saved port and band from the settings store, loads the radio
 * image and finds the help file. It then tries the port through the testRadioPort command,
 * recorded in f.ran. The fixture's scripted dialogs record every message, and replacing the
 * MainCommands lets a test look at the state at the moment of the port trial. Help comes from
 * KLV480.HLP beside the program or in the installed data folder, with the one beside preferred.
 */
#include "DefaultImage.h"
#include "InstalledFolders.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"
#include "frmHelp.h"
#include "modRegistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, so modRegistry reads and writes go to temporary settings rather
    // than the user's.
    void initTestCase() { UseTemporarySettings(); }

    void orderWithMissingHelpFileAndFailingPort();
    void withHelpFileAndWorkingPort();
    void emptyStoreStartsOnPortOneAndBandOne();
    void damagedStoreStillStarts();
    void helpDoesNothingWithoutHelpFile();
    void helpFileStaysOpenForTheRun();
    void helpFileBesideOrInstalled_data();
    void helpFileBesideOrInstalled();
    void loadRunsOnce();
};

void TestStartup::orderWithMissingHelpFileAndFailingPort()
{
    MainWindowFixture f;
    modRegistry::SavePort(QStringLiteral("3"));
    modRegistry::SaveBand(4);
    f.portOpens = false;
    // What the port trial finds when it runs: every earlier step done.
    QString stateAtTrial;
    MainCommands commands;
    commands.testRadioPort = [&](const QString &portText) {
        stateAtTrial = QStringLiteral("port %1 band %2 checksum %3 saved %4 help %5 messages %6")
                           .arg(portText)
                           .arg(f.pub.Band.FreqBand)
                           .arg(ImageChecksum(f.pub.RadioImage))
                           .arg(f.pub.DataSaved)
                           .arg(f.pub.HelpFilePresent)
                           .arg(f.dialogs.messageTexts().join(u'|'));
        // This replacement command shows its own message, which therefore comes second, after the
        // help message.
        f.dialogs.message(QStringLiteral("Error Opening Com Port"));
        return false;
    };
    f.main.setCommands(commands);

    f.main.showAndLoad();

    // At the trial the stored port 3 and band 4 are in use and the image is loaded. DataSaved is
    // already true and HelpFilePresent false, and the only message so far is the missing help
    // file.
    QCOMPARE(stateAtTrial,
             QStringLiteral("port 3 band 4 checksum 156 saved 1 help 0 messages File: KLV480.hlp not found!"));
    const QList<MessageBoxRequest> messages = f.dialogs.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).text, QStringLiteral("File: KLV480.hlp not found!"));
    QCOMPARE(messages.at(0).buttons, MsgButtons::Ok);
    QCOMPARE(messages.at(0).icon, MsgIcon::None);
    // The message's title may be left empty or set to the application's title.
    QVERIFY(messages.at(0).title.isEmpty() || messages.at(0).title == ApplicationTitle);
    QCOMPARE(messages.at(1).text, QStringLiteral("Error Opening Com Port"));
    QVERIFY(f.pub.HelpTopic.isEmpty());
    QCOMPARE(f.pub.ComPortText, QStringLiteral("3"));
    QCOMPARE(f.pub.Band.IfOffsetMHz, 45);

    // The program goes on, usable.
    QVERIFY(f.main.isVisible());
    // After the failed trial no command is left running and the Open menu is usable.
    QVERIFY(!f.main.commandRunning());
    QVERIFY(f.menuItem(QStringLiteral("mnuOpen"))->isEnabled());
}

void TestStartup::withHelpFileAndWorkingPort()
{
    MainWindowFixture f;
    // Lines are CRLF-separated; a line starting with ~ marks a section, and ~ABOUT becomes the
    // help topic.
    f.writeHelpFile("~ABOUT\r\nabout\r\n");
    modRegistry::SavePort(QStringLiteral("2"));

    f.main.showAndLoad();

    QVERIFY(f.dialogs.shown.isEmpty());
    QVERIFY(f.pub.HelpFilePresent);
    QCOMPARE(f.pub.HelpTopic, QStringLiteral("~ABOUT"));
    // The port is tried exactly once, with the stored port text.
    QCOMPARE(f.ran, QStringList{"testRadioPort 2"});
    QVERIFY(f.pub.DataSaved);
}

void TestStartup::emptyStoreStartsOnPortOneAndBandOne()
{
    MainWindowFixture f;
    f.writeHelpFile("~ABOUT\r\n");
    f.main.showAndLoad();
    // With nothing stored, the port is "1" and the band 1.
    QCOMPARE(f.pub.ComPortText, QStringLiteral("1"));
    QCOMPARE(f.pub.Band.FreqBand, 1);
    QCOMPARE(ImageChecksum(f.pub.RadioImage), 8);
    QCOMPARE(f.ran, QStringList{"testRadioPort 1"});
}

void TestStartup::damagedStoreStillStarts()
{
    MainWindowFixture f;
    f.writeHelpFile("~ABOUT\r\n");
    // An unreadable band falls back to band 1, while the port text is passed unchanged to the
    // trial.
    modRegistry::SaveSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("nine"));
    modRegistry::SavePort(QStringLiteral("x"));
    f.main.showAndLoad();
    QCOMPARE(f.pub.Band.FreqBand, 1);
    QCOMPARE(f.ran, QStringList{"testRadioPort x"});
}

void TestStartup::helpDoesNothingWithoutHelpFile()
{
    MainWindowFixture f;
    f.main.showAndLoad();
    // Drops the start-up message about the missing help file, so only dialogs from the Help
    // actions are counted.
    f.dialogs.clear();

    f.menuItem(QStringLiteral("mnuHelp2"))->trigger();
    // Neither the menu item nor the toolbar button opens a help window or shows anything.
    f.main.Toolbar1_ButtonClick(QStringLiteral("Help"));

    QCOMPARE(f.main.childWindows().window(frmHelp::Name), nullptr);
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestStartup::helpFileStaysOpenForTheRun()
{
    MainWindowFixture f;
    f.writeHelpFile("intro\r\n~ABOUT\r\nwhat the program does\r\n");
    f.main.showAndLoad();
    // Removing the file from the folder does not take it from the running program.
    QVERIFY(QFile::remove(f.folder.filePath(QStringLiteral("KLV480.HLP"))));

    f.menuItem(QStringLiteral("mnuHelp2"))->trigger();

    QWidget *help = f.main.childWindows().window(frmHelp::Name);
    QVERIFY(help);
    auto *list = help->findChild<QListWidget *>(QStringLiteral("List1"));
    // Only the ABOUT section's lines are listed; "intro" before the marker is left out.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("what the program does"));
}

void TestStartup::helpFileBesideOrInstalled_data()
{
    QTest::addColumn<QByteArray>("beside");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QString>("shown"); // the ABOUT section's line, empty for no help

    QTest::newRow("beside the program only") << QByteArray("~ABOUT\r\nbeside\r\n") << QByteArray() << "beside";
    QTest::newRow("installed only") << QByteArray() << QByteArray("~ABOUT\r\ninstalled\r\n") << "installed";
    QTest::newRow("both: the one beside wins")
        << QByteArray("~ABOUT\r\nbeside\r\n") << QByteArray("~ABOUT\r\ninstalled\r\n") << "beside";
    QTest::newRow("neither") << QByteArray() << QByteArray() << "";
    // A folder by the file's name: what no user, root included, can read as the help file.
    QTest::newRow("installed one cannot be read") << QByteArray() << QByteArray("folder") << "";
}

void TestStartup::helpFileBesideOrInstalled()
{
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, installed);
    QFETCH(QString, shown);
    MainWindowFixture f;
    if (!beside.isEmpty())
        f.writeHelpFile(beside);
    // The row value "folder" selects the unreadable case instead of file contents.
    if (installed == "folder")
        QVERIFY(QDir().mkpath(InstalledDataFolder(f.folder.path()) + QStringLiteral("/KLV480.HLP")));
    else if (!installed.isEmpty())
        f.writeInstalledHelpFile(installed);

    f.main.showAndLoad();

    QCOMPARE(f.pub.HelpFilePresent, !shown.isEmpty());
    if (shown.isEmpty()) {
        // With no usable help file the only dialog is the not-found message.
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"File: KLV480.hlp not found!"});
        return;
    }
    QVERIFY(f.dialogs.shown.isEmpty());
    f.menuItem(QStringLiteral("mnuHelp2"))->trigger();
    QWidget *help = f.main.childWindows().window(frmHelp::Name);
    QVERIFY(help);
    auto *list = help->findChild<QListWidget *>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), shown);
}

void TestStartup::loadRunsOnce()
{
    MainWindowFixture f;
    f.main.showAndLoad();
    f.main.hide();
    f.main.showAndLoad();
    // A second showAndLoad after hiding repeats nothing: there is one message and one port trial.
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"File: KLV480.hlp not found!"});
    QCOMPARE(f.ran, QStringList{"testRadioPort 1"});
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
