/*
 * Runs a receive through the main window's upload action, with the commands using a real serial
 * link and a simulated radio that holds a band 3 default image. One edit is made first so that
 * undo is enabled. Each data row points the stored port either at the simulator's device or at a
 * path in the temporary folder that does not exist. A received image must clear the edit history
 * and disable undo. A port that does not open must leave both as they were.
 */
#include "DefaultImage.h"
#include "HandedInCommands.h"
#include "ImageChange.h"
#include "ImageHistory.h"
#include "QSerialPortLink.h"
#include "ScriptedDialogs.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "frmMain.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Receive through the program's real command and a simulated radio: an
// image from the radio begins a new history of changes.
class TestReceiveHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void receiveStartsANewHistory_data();
    void receiveStartsANewHistory();
};

void TestReceiveHistory::receiveStartsANewHistory_data()
{
    QTest::addColumn<bool>("radioAnswers");
    QTest::addColumn<bool>("newHistory");
    QTest::newRow("image received") << true << true;
    QTest::newRow("port does not open") << false << false;
}

void TestReceiveHistory::receiveStartsANewHistory()
{
    QFETCH(bool, radioAnswers);
    QFETCH(bool, newHistory);
    // Clears the stored settings for each row, so the port saved by the previous row does not
    // carry over.
    ClearSettings();
    QTemporaryDir folder;
    modPublics radioMemory;
    BuildDefaultImage(radioMemory, 3);
    QFile memoryFile(folder.filePath(QStringLiteral("radio.K48")));
    QVERIFY(memoryFile.open(QIODevice::WriteOnly));
    memoryFile.write(reinterpret_cast<const char *>(radioMemory.RadioImage.data()), ImageOffset::RadioMemorySize);
    memoryFile.close();
    SimulatedRadio radio({"--load", memoryFile.fileName()});
    // The simulator reports an empty device name when it could not start, and its error text then
    // says why.
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device1"),
                             radioAnswers ? radio.device() : folder.filePath(QStringLiteral("none")));

    modPublics pub;
    ScriptedDialogs dialogs;
    QSerialPortLink link;
    frmMain main(pub, dialogs, folder.path());
    main.setCommands(HandedInCommands(main, link));
    main.showAndLoad();
    ImageHistory &history = main.context().edits;
    {
        const ImageChange change(history, QStringLiteral("Scan Speed"));
        pub.RadioImage[ImageOffset::ScanSpeed] = 9;
    }
    auto *undo = main.findChild<QAction *>(QStringLiteral("mnuUndo"));
    QVERIFY(undo->isEnabled());
    // Forgets the messages shown so far, so the count below covers the receive alone.
    dialogs.clear();

    // The checks follow with no wait, so the action's work is done by the time trigger() returns.
    main.findChild<QAction *>(QStringLiteral("mnuUpload"))->trigger();
    radio.stop();

    // Two messages and band 3 when the simulator's image arrives; one message and band 1 when the
    // port does not open.
    QCOMPARE(dialogs.messageTexts().size(), radioAnswers ? 2 : 1);
    QCOMPARE(int(pub.Band.FreqBand), radioAnswers ? 3 : 1);
    QCOMPARE(history.stack().count(), newHistory ? 0 : 1);
    QCOMPARE(undo->isEnabled(), !newHistory);
}

QTEST_MAIN(TestReceiveHistory)
#include "tst_receivehistory.moc"
