/*
 * Tests that drive Send and Receive against a simulated radio on a pseudo-terminal and check what
 * the radio history keeps: the number and kind of entries, the bytes in each entry file, the
 * messages shown in order, and what the radio received or saved. Settings are moved to a temporary
 * store once and cleared before each test. Each test points the data folder at a fresh temporary
 * folder through UseDataFolder before it transfers, so every test starts with an empty history.
 * The radio is stopped after each transfer and before its results are read.
 */
#include "DefaultImage.h"
#include "HistorySettings.h"
#include "FullFileSystem.h"
#include "ImageAsBytes.h"
#include "RadioHistory.h"
#include "ReceiveFromRadio.h"
#include "SendToRadio.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TransferFixture.h"
#include "modRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// These texts are compared word for word with fixture.messages(), so any change of wording in the
// transfer code must be made here too.
const QString SendPrompt = QStringLiteral(
    "Make Sure Programming Cable is Connected to Programming Port On DRV-390 [Send Data To KLV-480] OK/Cancel");
const QString SendSuccess = QStringLiteral("Send Data Successful [Send Data]");
const QString ReceivePrompt = QStringLiteral(
    "Make Sure Programming Cable is Connected to Programming Port On DRV-390 [Receive Data] OK/Cancel");
const QString ReceiveSuccess = QStringLiteral("Receive Data Successful [Receive Data]");

// Stamping a marker at byte 20 makes two images of the same band differ, and recomputing the
// checksum keeps each image consistent. For example, BandImage(1, 0x11) and BandImage(1, 0x17)
// differ only at byte 20 and in the checksum.
ImageBytes BandImage(int band, quint8 marker)
{
    modPublics pub;
    BuildDefaultImage(pub, band);
    pub.RadioImage[20] = marker;
    pub.RadioImage[ImageOffset::Checksum] = ImageChecksum(pub.RadioImage);
    return pub.RadioImage;
}

// Only the first RadioMemorySize bytes are what a data file and a history entry hold; the rest of
// the image is dropped before comparing.
QByteArray Memory(const ImageBytes &image)
{
    return AsBytes(image).left(ImageOffset::RadioMemorySize);
}

// Returns an empty array when the file cannot be opened, so a missing entry fails the comparison
// instead of stopping the test.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The history folder of this test alone, under the data folder given.
QString UseDataFolder(const QString &folder)
{
    // HistoryFolder is asked only after the variable is set, so the path it returns lies under the
    // given folder.
    qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    return HistoryFolder();
}

// Returns an empty string when the file cannot be opened. The QFile closes when it goes out of
// scope, so the bytes are on disk before the name is handed to the radio.
QString WriteMemoryFile(const QTemporaryDir &folder, const ImageBytes &image)
{
    QFile file(folder.filePath("radio.K48"));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(Memory(image));
    return file.fileName();
}

// Gives "none" when the band was never stored, which lets a test show that a transfer left the
// setting alone.
QString StoredBand()
{
    return modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("none"));
}

} // namespace

// What Send and Receive keep in the radio history, and that a history that
// cannot be written never spoils the transfer.
class TestTransferHistory : public QObject
{
    Q_OBJECT

private slots:
    // The settings are redirected once, and init clears them before every test, so an option one
    // test turns on (such as keeping the old setup) does not carry into the next.
    void initTestCase() { UseTemporarySettings(); }
    void init() { ClearSettings(); }

    void receiveKeepsTheRadiosBytes();
    void sendKeepsTheBytesSent_data();
    void sendKeepsTheBytesSent();
    void fullHistoryToldOnceAfterTheTransfer();
    void oldSetupKeptThenWritten();
    void oldSetupNotReadNothingSent_data();
    void oldSetupNotReadNothingSent();
    void restoreSendsTheEntryAndKeepsTheImage();
};

void TestTransferHistory::receiveKeepsTheRadiosBytes()
{
    QTemporaryDir data;
    const QString history = UseDataFolder(data.path());
    QTemporaryDir folder;
    const ImageBytes radioImage = BandImage(3, 0x42);
    // The file is closed before the radio starts, so the radio loads the complete memory.
    QFile memory(folder.filePath("radio.K48"));
    QVERIFY(memory.open(QIODevice::WriteOnly));
    memory.write(Memory(radioImage));
    memory.close();
    SimulatedRadio radio({"--load", memory.fileName()});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());

    ReceiveFromRadio(fixture.transfer);
    radio.stop();

    QCOMPARE(fixture.messages(), (QStringList{ReceivePrompt, ReceiveSuccess}));
    const QList<HistoryEntry> entries = ListHistory(history);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].kind, HistoryKind::Received);
    // The entry's file name carries its kind and the band of the image that was received (band 3
    // here).
    QVERIFY(entries[0].path.contains("-received-UHF_450-470-TORVALE_COMMS"));
    QCOMPARE(FileBytes(entries[0].path), Memory(radioImage));
}

void TestTransferHistory::sendKeepsTheBytesSent_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("kept");

    // The kept column says whether a Sent entry is expected. Only a send cancelled at the cable
    // question leaves no entry.
    QTest::newRow("success") << QStringList{} << QList<MsgAnswer>{} << QStringList{SendPrompt, SendSuccess} << true;
    // The entry names no success: a send that fails keeps what it tried.
    QTest::newRow("radio silent") << QStringList{"--silent"} << QList<MsgAnswer>{}
                                  << QStringList{SendPrompt, "KLV-480 Timed Out!"} << true;
    QTest::newRow("cable question cancelled")
        << QStringList{} << QList<MsgAnswer>{MsgAnswer::Cancel} << QStringList{SendPrompt} << false;
}

void TestTransferHistory::sendKeepsTheBytesSent()
{
    QFETCH(QStringList, radioOptions);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(bool, kept);
    QTemporaryDir data;
    const QString history = UseDataFolder(data.path());
    SimulatedRadio radio(radioOptions);
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    fixture.shell.dialogs.messageAnswers = answers;
    fixture.shell.pub.RadioImage = BandImage(1, 0x17);
    fixture.shell.pub.RadioImage[ImageOffset::Checksum] = 0xEE; // stale: Send sets it
    fixture.shell.pub.Band.FreqBand = 1;

    SendToRadio(fixture.transfer);
    radio.stop();

    QTEST(fixture.messages(), "messages");
    const QList<HistoryEntry> entries = ListHistory(history);
    QCOMPARE(entries.size(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(entries[0].kind, HistoryKind::Sent);
        // The expected bytes come from a freshly built image with a correct checksum, so this
        // passes only if the entry holds the image as Send sent it, with the checksum recomputed,
        // and not the stale 0xEE.
        QCOMPARE(FileBytes(entries[0].path), Memory(BandImage(1, 0x17)));
    }
}

void TestTransferHistory::fullHistoryToldOnceAfterTheTransfer()
{
    // The history folder sits on a file system that is filled before the transfers.
    MOUNT_FULL_FILE_SYSTEM(stick);
    UseDataFolder(stick.filePath("data"));
    // The folder is made before the file system is filled, so only writing the entry itself can
    // fail.
    QVERIFY(QDir().mkpath(stick.filePath("data/klv480/history")));
    stick.fill();
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    const QString fault = QStringLiteral("The radio's setup could not be kept in the history: No space left on device");

    ReceiveFromRadio(fixture.transfer);
    QCOMPARE(fixture.messages(), (QStringList{ReceivePrompt, ReceiveSuccess, fault}));
    SendToRadio(fixture.transfer);
    radio.stop();
    // Messages add up across both transfers. The fault shows once, after Receive's success and not
    // before it, and the Send that follows adds no second fault.
    QCOMPARE(fixture.messages(), (QStringList{ReceivePrompt, ReceiveSuccess, fault, SendPrompt, SendSuccess}));
}

void TestTransferHistory::oldSetupKeptThenWritten()
{
    QTemporaryDir data;
    const QString history = UseDataFolder(data.path());
    // With this option on, Send first reads the radio's current memory (band 3 with marker 0x33)
    // into the history as a BeforeWrite entry, and only then writes.
    SetKeepOldSetupBeforeSending(true);
    QTemporaryDir folder;
    const ImageBytes old = BandImage(3, 0x33);
    SimulatedRadio radio({"--load", WriteMemoryFile(folder, old), "--save", folder.filePath("saved.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    const ImageBytes toSend = BandImage(1, 0x11);
    fixture.shell.pub.RadioImage = toSend;
    fixture.shell.pub.Band.FreqBand = 1;
    fixture.shell.pub.DataSaved = false;

    SendToRadio(fixture.transfer);
    radio.stop();

    // One question, Send's; no word of the read's success.
    QCOMPARE(fixture.messages(), (QStringList{SendPrompt, SendSuccess}));
    // The radio sees the single byte 0x18 first, the only byte it gets in the failing cases below,
    // and then 0x19 followed by the memory that was sent.
    QCOMPARE(radio.received(), char(0x18) + (char(0x19) + Memory(toSend)));
    QCOMPARE(FileBytes(folder.filePath("saved.K48")), Memory(toSend));
    const QList<HistoryEntry> entries = ListHistory(history);
    QCOMPARE(entries.size(), 2);
    // The order in which ListHistory returns entries is not relied on, so each entry is picked by
    // its kind.
    const HistoryEntry &sent = entries[0].kind == HistoryKind::Sent ? entries[0] : entries[1];
    const HistoryEntry &before = entries[0].kind == HistoryKind::Sent ? entries[1] : entries[0];
    QCOMPARE(before.kind, HistoryKind::BeforeWrite);
    QVERIFY(before.path.contains("-before-write-UHF_450-470-"));
    QCOMPARE(FileBytes(before.path), Memory(old));
    QCOMPARE(FileBytes(sent.path), Memory(toSend));
    // The read went only into the history.
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), AsBytes(toSend));
    // The read changed neither the band, nor the unsaved flag, nor the stored band setting.
    QCOMPARE(fixture.shell.pub.Band.FreqBand, qint16(1));
    QVERIFY(!fixture.shell.pub.DataSaved);
    QCOMPARE(StoredBand(), QStringLiteral("none"));
}

void TestTransferHistory::oldSetupNotReadNothingSent_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<QStringList>("messages");
    const QString notWritten = QStringLiteral("The radio's old setup could not be read, so the radio was not written.");
    // In both rows the transfer's own error comes first, followed by the message that nothing was
    // written.
    QTest::newRow("radio silent") << QStringList{"--silent"}
                                  << QStringList{SendPrompt, "KLV-480 Timed Out!", notWritten};
    QTest::newRow("radio stops mid-image") << QStringList{"--stop-after", "40"}
                                           << QStringList{SendPrompt, "KLV-480 Time Out Error! {Receiving Data from KLV-480: 3}", notWritten};
}

void TestTransferHistory::oldSetupNotReadNothingSent()
{
    QFETCH(QStringList, radioOptions);
    QTemporaryDir data;
    const QString history = UseDataFolder(data.path());
    SetKeepOldSetupBeforeSending(true);
    SimulatedRadio radio(radioOptions);
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());

    SendToRadio(fixture.transfer);
    radio.stop();

    QTEST(fixture.messages(), "messages");
    // Only 0x18 reached the radio, so no write was attempted, and the failed read left no entry of
    // any kind, not even a BeforeWrite entry.
    QCOMPARE(radio.received(), QByteArray(1, 0x18));
    QVERIFY(ListHistory(history).isEmpty());
}

void TestTransferHistory::restoreSendsTheEntryAndKeepsTheImage()
{
    QTemporaryDir data;
    const QString history = UseDataFolder(data.path());
    QTemporaryDir folder;
    SimulatedRadio radio({"--save", folder.filePath("saved.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    const ImageBytes inMemory = BandImage(1, 0x11);
    fixture.shell.pub.RadioImage = inMemory;
    fixture.shell.pub.DataSaved = false;
    const ImageBytes restored = BandImage(4, 0x44);

    // The restored image and its band (4) are passed in directly, and the one in memory is left in
    // place.
    SendImageToRadio(fixture.transfer, restored, 4);
    radio.stop();

    QCOMPARE(fixture.messages(), (QStringList{SendPrompt, SendSuccess}));
    QCOMPARE(FileBytes(folder.filePath("saved.K48")), Memory(restored));
    // The image in memory and its unsaved flag are unchanged, while the radio saved the restored
    // bytes and the entry is named after band 4.
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), AsBytes(inMemory));
    QVERIFY(!fixture.shell.pub.DataSaved);
    const QList<HistoryEntry> entries = ListHistory(history);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries[0].path.contains("-sent-800_806-824-"));
}

QTEST_MAIN(TestTransferHistory)
#include "tst_transferhistory.moc"
