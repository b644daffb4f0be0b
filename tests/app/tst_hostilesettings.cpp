/*
 * Starts the program from a settings file that anyone may have edited, one row at a time.
 * writeSettingsFile replaces the store's file with the row's bytes, after substituting a pseudo
 * terminal that opens and a folder holding a help file and a named pipe. The real main window is
 * then loaded with the real serial link and scripted dialogs. Each row checks that the window is
 * up and idle, that its band and image equal a freshly built default for the expected band, and
 * that a failed port gives one message. It also checks that the link is closed afterwards, and
 * that a download on a bad port gives the same message and ends.
 */
#include "DefaultImage.h"
#include "HandedInCommands.h"
#include "PseudoTerminal.h"
#include "QSerialPortLink.h"
#include "ScriptedDialogs.h"
#include "TestSettings.h"
#include "frmMain.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// The program's start with a settings file that anyone may have edited: the
// real main window load with every real command handed in, the real serial
// link, and scripted dialogs.
class TestHostileSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithAnySettings_data();
    void startsWithAnySettings();

private:
    // Puts exactly this text in the settings file, with %PTY% standing for
    // a serial device that opens and %DIR% for a folder that holds a file
    // and a named pipe.
    void writeSettingsFile(QByteArray text);

    // Kept for every row, so the %PTY% path stays a device that opens.
    std::unique_ptr<PseudoTerminal> m_radioLine;
    // Handed to the main window as its folder. The help file written in it makes HelpFilePresent
    // true.
    QTemporaryDir m_programFolder;
};

void TestHostileSettings::initTestCase()
{
    UseTemporarySettings();
    m_radioLine = std::make_unique<PseudoTerminal>();
    QVERIFY(m_programFolder.isValid());
    QFile help(m_programFolder.filePath(QStringLiteral("KLV480.HLP")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("~ABOUT\r\nabout\r\n");
    // mkfifo returns 0 on success. The pipe gives a device path that exists but is not a serial
    // line.
    QCOMPARE(mkfifo(QFile::encodeName(m_programFolder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
}

void TestHostileSettings::writeSettingsFile(QByteArray text)
{
    // text is taken by value, so substituting the paths leaves the row's data unchanged.
    text.replace("%PTY%", QByteArray::fromStdString(m_radioLine->devicePath()));
    text.replace("%DIR%", m_programFolder.path().toLocal8Bit());
    // A line that names the case proves below that the store has read this
    // file and not what it held for the case before.
    text += "\n[Check]\nCase=" + QByteArray(QTest::currentDataTag()) + "\n";
    // Clears what the store held for the previous row before its file is replaced.
    ClearSettings();
    // This organisation and application name give the file the program's store reads, which the
    // Check/Case comparison in the test confirms.
    QFile file(QSettings(QStringLiteral("KLV480"), QStringLiteral("KLV480")).fileName());
    // Creates the folder on first use inside the temporary settings location.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails the row, rather than testing a truncated file.
    QCOMPARE(file.write(text), text.size());
}

void TestHostileSettings::startsWithAnySettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("portOpens");

    // Port 1 opens the pseudo terminal, so the band rows test the band value alone with a working
    // port.
    const QByteArray toPty = "[ComPort]\nPort=1\nDevice1=%PTY%\n";
    // Any band that is not a plain value in the table falls back to 1. "band with blanks" keeps 5
    // while "band 6" gives 1, so 6 lies past the table.
    QTest::newRow("band x") << toPty + "[FreqBand]\nBand=x\n" << 1 << true;
    QTest::newRow("band -1") << toPty + "[FreqBand]\nBand=-1\n" << 1 << true;
    QTest::newRow("band 6") << toPty + "[FreqBand]\nBand=6\n" << 1 << true;
    QTest::newRow("band 99999999999") << toPty + "[FreqBand]\nBand=99999999999\n" << 1 << true;
    QTest::newRow("band empty") << toPty + "[FreqBand]\nBand=\n" << 1 << true;
    QTest::newRow("band 2.0") << toPty + "[FreqBand]\nBand=2.0\n" << 1 << true;
    QTest::newRow("band with blanks") << toPty + "[FreqBand]\nBand=\" 5 \"\n" << 5 << true;
    QTest::newRow("band a list") << toPty + "[FreqBand]\nBand=3, 4\n" << 1 << true;
    QTest::newRow("band a damaged value") << toPty + "[FreqBand]\nBand=@Variant(\\0\\0\\0\\x7f\\xff)\n" << 1 << true;
    QTest::newRow("band a huge text") << toPty + "[FreqBand]\nBand=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xfe)\n" << 1 << true;
    QTest::newRow("band a huge list") << toPty + "[FreqBand]\nBand=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n" << 1 << true;
    QTest::newRow("band a huge byte array") << toPty + "[FreqBand]\nBand=@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xff)\n" << 1 << true;
    QTest::newRow("band a stored text") << toPty + "[FreqBand]\nBand=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x34)\n" << 4 << true;
    QTest::newRow("band a rectangle") << toPty + "[FreqBand]\nBand=@Rect(1 2 3 4)\n" << 1 << true;

    // The empty port does not stop the valid band 2 that follows from being used.
    QTest::newRow("port empty") << QByteArray("[ComPort]\nPort=\n[FreqBand]\nBand=2\n") << 2 << false;
    QTest::newRow("port 0") << QByteArray("[ComPort]\nPort=0\n") << 1 << false;
    // Refused even though Device9 names the pseudo terminal: the port window offers eight ports.
    QTest::newRow("port 9") << QByteArray("[ComPort]\nPort=9\nDevice9=%PTY%\n") << 1 << false;
    QTest::newRow("port -1") << QByteArray("[ComPort]\nPort=-1\n") << 1 << false;
    QTest::newRow("port 99999999999") << QByteArray("[ComPort]\nPort=99999999999\n") << 1 << false;
    QTest::newRow("port x") << QByteArray("[ComPort]\nPort=x\n") << 1 << false;
    QTest::newRow("port a list") << QByteArray("[ComPort]\nPort=1, 2\nDevice1=%PTY%\n") << 1 << false;
    // A quoted port with blanks around it is still read as port 1 and opens.
    QTest::newRow("port with blanks") << QByteArray("[ComPort]\nPort=\" 1 \"\nDevice1=%PTY%\n") << 1 << true;

    QTest::newRow("device a folder") << QByteArray("[ComPort]\nPort=3\nDevice3=%DIR%\n") << 1 << false;
    QTest::newRow("device a file") << QByteArray("[ComPort]\nPort=2\nDevice2=%DIR%/KLV480.HLP\n") << 1 << false;
    QTest::newRow("device not a serial line") << QByteArray("[ComPort]\nPort=4\nDevice4=/dev/null\n") << 1 << false;
    QTest::newRow("device a pipe") << QByteArray("[ComPort]\nPort=5\nDevice5=%DIR%/pipe\n") << 1 << false;
    QTest::newRow("device missing") << QByteArray("[ComPort]\nPort=1\nDevice1=%DIR%/none/tty\n") << 1 << false;
    // A path of 5000 characters after the slash.
    QTest::newRow("device path too long") << "[ComPort]\nPort=1\nDevice1=/" + QByteArray(5000, 'd') + "\n" << 1 << false;

    // Broken section headers, keys without values and stray bytes, then only a device that does
    // not exist. The row expects band 1 and a failed port.
    QTest::newRow("lines without keys")
        << QByteArray("[FreqBand\n=\n==\nBand\n\x01\x02\xff\n[\n]\n[ComPort]\nDevice1=%DIR%/none\n") << 1 << false;
}

void TestHostileSettings::startsWithAnySettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, band);
    QFETCH(bool, portOpens);
    writeSettingsFile(settings);
    // Read through the program's own store, proving it sees this row's file.
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("Check"), QStringLiteral("Case"), QString()),
             QString::fromLatin1(QTest::currentDataTag()));

    modPublics pub;
    ScriptedDialogs dialogs;
    QSerialPortLink link;
    frmMain main(pub, dialogs, m_programFolder.path());
    // The commands use the same link the checks below inspect.
    main.setCommands(HandedInCommands(main, link));
    main.showAndLoad();

    // Up, idle, and on a band of the table with that band's default image.
    QVERIFY(main.isVisible());
    QVERIFY(!main.commandRunning());
    QVERIFY(pub.HelpFilePresent);
    QCOMPARE(pub.Band.FreqBand, band);
    modPublics fresh;
    BuildDefaultImage(fresh, band);
    // The whole image must equal the default for the expected band, so a refused setting leaves no
    // partly built image.
    QCOMPARE(pub.RadioImage, fresh.RadioImage);
    QCOMPARE(pub.Band.IfOffsetMHz, fresh.Band.IfOffsetMHz);
    const QStringList portError{QStringLiteral("Error Opening Com Port")};
    // Exactly one message when the port fails, and none when it opens.
    QCOMPARE(dialogs.messageTexts(), portOpens ? QStringList() : portError);
    // Closed after the load even in rows where the pseudo terminal opened.
    QVERIFY(!link.isOpen());

    // The port window shows one of its eight ports for whatever is stored.
    main.findChild<QAction *>(QStringLiteral("mnuCommport"))->trigger();
    auto *port = main.findChild<QComboBox *>(QStringLiteral("cmbPort"));
    QVERIFY(port);
    // Some entry is selected even for stored ports such as 9, -1 or x.
    QVERIFY(port->currentIndex() >= 0);

    // A transfer on a port that does not open says so and ends.
    if (!portOpens) {
        // Cleared so only the download's own messages are counted.
        dialogs.clear();
        main.findChild<QAction *>(QStringLiteral("mnuDownload"))->trigger();
        QCOMPARE(dialogs.messageTexts(), portError);
        QVERIFY(!main.commandRunning());
        QVERIFY(!link.isOpen());
    }
}

QTEST_MAIN(TestHostileSettings)
#include "tst_hostilesettings.moc"
