/*
 * Runs ReceiveFromRadio against a simulated radio on a real serial device, and against a
 * ScriptedLink where the timing must be exact. Afterwards it checks the messages shown, the image,
 * the band fields, the stored band, the link and the windows. Settings are redirected once and
 * emptied before each case, so the stored band reads "none" unless a receive saves one. Each case
 * prepares the program with PrepareProgram and writes a memory file for the radio to load. It then
 * runs the receive and stops the radio before comparing.
 */
#include "DefaultImage.h"
#include "ImageAsBytes.h"
#include "RadioExchange.h"
#include "ReceiveExchange.h"
#include "ReceiveFromRadio.h"
#include "ScriptedLink.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TransferFixture.h"
#include "WindowTransferSink.h"
#include "modRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Written the way TransferFixture::messages() describes a box: the text, then the title in
// brackets, then the OK/Cancel suffix.
const QString Prompt = QStringLiteral(
    "Make Sure Programming Cable is Connected to Programming Port On DRV-390 [Receive Data] OK/Cancel");
const QString Success = QStringLiteral("Receive Data Successful [Receive Data]");
// The default that GetSetting returns when no band is stored, so a match with it shows that
// nothing was saved.
const QString NoStoredBand = QStringLiteral("none");
// The single byte the program should send; each exchange case checks that the radio received
// exactly this.
constexpr char ReceiveRequest = 0x18;

// The program's state before each receive: band 5's image with unsaved
// edits, and bytes past the radio's memory that a receive must keep.
void PrepareProgram(modPublics &pub)
{
    // Band 5's fields are what every failing row expects to find unchanged.
    BuildDefaultImage(pub, 5);
    pub.Band.FreqBand = 5;
    // These two bytes differ from any received memory, so a replaced image shows in the
    // comparison.
    pub.RadioImage[20] = 0x42;
    pub.RadioImage[ImageOffset::RadioFileName] = 'Q';
    // The tail past the radio's memory gets a pattern a receive must keep. For example, index 128
    // gets 0x5A ^ 0x80 = 0xDA.
    for (int i = ImageOffset::RadioMemorySize; i < int(pub.RadioImage.size()); ++i)
        pub.RadioImage[i] = static_cast<quint8>(0x5A ^ i);
    // False here, so the exchange cases expect it to stay false whatever the outcome.
    pub.DataSaved = false;
}

// A radio memory of 128 bytes: a band's default image with the given bytes
// set, and bytes that line control would swallow in the reserved places.
QByteArray MemoryOfBand(int band, const QList<std::pair<int, quint8>> &changes = {})
{
    // A separate modPublics, so the image is built without touching the fixture's state.
    modPublics pub;
    BuildDefaultImage(pub, band);
    // The length is given explicitly because the literal starts with a zero byte, which would
    // otherwise end it. The eight bytes land at offsets 8 to 15.
    const QByteArray lineControl("\x00\x0A\x0D\x11\x13\x1A\x7F\xFF", 8);
    for (qsizetype i = 0; i < lineControl.size(); ++i)
        pub.RadioImage[8 + i] = static_cast<quint8>(lineControl[i]);
    for (const auto &[offset, value] : changes)
        pub.RadioImage[offset] = value;
    // The file holds just the memory. The tests compare against AsSent of it, which puts the
    // expected checksum at byte 127.
    return AsBytes(pub.RadioImage).left(ImageOffset::RadioMemorySize);
}

// A memory of consecutive byte values from "from" onward: Run(0) gives 0 to 127, and Run(128)
// gives 128 to 255 through the char cast. The row names stop at 126 and 254 because byte 127
// becomes the checksum.
QByteArray Run(int from)
{
    QByteArray bytes;
    for (int i = 0; i < ImageOffset::RadioMemorySize; ++i)
        bytes.append(static_cast<char>(from + i));
    return bytes;
}

// The memory as the radio sends it: byte 127 is the checksum of the others.
QByteArray AsSent(QByteArray memory)
{
    // Sum of bytes 0 to Checksum-1 modulo 256, wrapped by the quint8 cast. For example, 1, 2 and
    // 255 give 258, stored as 2.
    quint8 sum = 0;
    for (int i = 0; i < ImageOffset::Checksum; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(memory[i]));
    memory[ImageOffset::Checksum] = static_cast<char>(sum);
    return memory;
}

QString StoredBand()
{
    return modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), NoStoredBand);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False when the file cannot be opened or the write comes up short.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestReceiveFromRadio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exchange_data();
    void exchange();
    void successKeepsDataSavedAsItWas();
    void receiveForACheckStoresNoBand();
    void radioHangsUpDuringTheData();
    void echoAsTheTimeOutElapses();
    void staleBytesOnTheLineAreDropped();
    void cancelAtThePrompt();
    void portThatCannotOpen_data();
    void portThatCannotOpen();
};

void TestReceiveFromRadio::initTestCase()
{
    UseTemporarySettings();
}

void TestReceiveFromRadio::init()
{
    ClearSettings();
}

void TestReceiveFromRadio::exchange_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("imageReplaced");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("ifOffset");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<QString>("storedBand");

    // Both prompt and success message appear in every successful row.
    const QStringList success{Prompt, Success};
    const QByteArray band2 = MemoryOfBand(2);

    // Each row, in order: radio options, memory loaded, messages expected, whether the image is
    // replaced, band, IF offset, low and high limits in MHz, and the band stored afterwards.
    QTest::newRow("success") << QStringList{} << band2 << success << true << 2 << 45 << 405.0F << 425.0F << "2";
    QTest::newRow("echo, acknowledgement and data in one burst")
        << QStringList{"--echo"} << band2 << success << true << 2 << 45 << 405.0F << 425.0F << "2";
    QTest::newRow("paced at 9600 baud")
        << QStringList{"--baud", "9600", "--echo"} << band2 << success << true << 2 << 45 << 405.0F << 425.0F << "2";
    QTest::newRow("byte values 0 to 126")
        << QStringList{} << Run(0) << success << true << 0 << -45 << 29.7F << 50.0F << "0";
    QTest::newRow("byte values 128 to 254")
        << QStringList{} << Run(128) << success << true << 0 << 45 << 29.7F << 50.0F << "0";

    // The band identification of a received image.
    QTest::newRow("UHF, +45, 415 MHz")
        << QStringList{} << MemoryOfBand(1, {{1, 0x84}, {2, 0x04}, {3, 0x00}, {16, 0x8F}, {17, 0xC0}}) << success
        << true << 2 << 45 << 405.0F << 425.0F << "2";
    QTest::newRow("UHF, -45, 460 MHz")
        << QStringList{} << MemoryOfBand(1, {{1, 0x04}, {2, 0x04}, {3, 0x00}, {16, 0x81}, {17, 0xB0}}) << success
        << true << 3 << -45 << 450.0F << 490.0F << "3";
    QTest::newRow("800 MHz, -45, 815 MHz")
        << QStringList{} << MemoryOfBand(1, {{1, 0x08}, {2, 0x08}, {3, 0x00}, {16, 0xE1}, {17, 0x40}}) << success
        << true << 4 << -45 << 806.0F << 824.0F << "4";
    QTest::newRow("low band bit decides")
        << QStringList{} << MemoryOfBand(1, {{1, 0xA1}}) << success << true << 0 << 70 << 29.7F << 50.0F << "0";
    QTest::newRow("VHF, wide limits")
        << QStringList{} << MemoryOfBand(1, {{1, 0x82}}) << success << true << 1 << 45 << 136.0F << 174.0F << "1";
    QTest::newRow("48 MHz IF") << QStringList{} << MemoryOfBand(1, {{1, 0xE1}}) << success << true << 0 << 48 << 29.7F
                               << 50.0F << "0";
    // When the bytes match no band family, the band stays at 5 from PrepareProgram and is still
    // stored, as "5".
    QTest::newRow("no band family: band kept and stored again")
        << QStringList{} << MemoryOfBand(1, {{1, 0x00}}) << success << true << 5 << -45 << 850.0F << 870.0F << "5";

    // Failures leave the image, the band and the setting as they were.
    QTest::newRow("request answered 0x15")
        << QStringList{"--ack", "15"} << band2 << QStringList{Prompt, "KLV-480 Not Responding!"} << false << 5 << -45
        << 850.0F << 870.0F << NoStoredBand;
    QTest::newRow("echo, then the request again")
        << QStringList{"--echo", "--ack", "18"} << band2 << QStringList{Prompt, "KLV-480 Not Responding!"} << false
        << 5 << -45 << 850.0F << 870.0F << NoStoredBand;
    QTest::newRow("silence after the request")
        << QStringList{"--silent"} << band2 << QStringList{Prompt, "KLV-480 Timed Out!"} << false << 5 << -45
        << 850.0F << 870.0F << NoStoredBand;
    // The value in braces is the progress bar at the moment the time-out message showed.
    QTest::newRow("stops after 100 bytes")
        << QStringList{"--stop-after", "100"} << band2
        << QStringList{Prompt, "KLV-480 Time Out Error! {Receiving Data from KLV-480: 7}"} << false << 5 << -45
        << 850.0F << 870.0F << NoStoredBand;
    // The radio has half a second for each byte of the data.
    QTest::newRow("pauses 400 ms in the data")
        << QStringList{"--pause-after", "64", "--pause-ms", "400"} << band2 << success << true << 2 << 45 << 405.0F
        << 425.0F << "2";
    // The same pause as the row above, but beyond the 500 ms wait per byte, so this receive times
    // out.
    QTest::newRow("pauses 600 ms in the data")
        << QStringList{"--pause-after", "64", "--pause-ms", "600"} << band2
        << QStringList{Prompt, "KLV-480 Time Out Error! {Receiving Data from KLV-480: 4}"} << false << 5 << -45
        << 850.0F << 870.0F << NoStoredBand;
    QTest::newRow("wrong checksum")
        << QStringList{"--bad-checksum"} << band2 << QStringList{Prompt, "Check Sum Error! (critical)"} << false << 5
        << -45 << 850.0F << 870.0F << NoStoredBand;
}

void TestReceiveFromRadio::exchange()
{
    QFETCH(QStringList, radioOptions);
    QFETCH(QByteArray, memory);
    QFETCH(bool, imageReplaced);

    // The folder and its memory file are removed when the case ends.
    QTemporaryDir folder;
    const QString memoryFile = folder.filePath(QStringLiteral("radio.K48"));
    QVERIFY(WriteFile(memoryFile, memory));
    SimulatedRadio radio(radioOptions + QStringList{"--load", memoryFile});
    // An empty device means the simulated radio did not start; errorText says why.
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    TransferFixture fixture;
    modPublics &pub = fixture.shell.pub;
    fixture.usePortDevice(radio.device());
    PrepareProgram(pub);
    // Snapshot for the comparison, taken after PrepareProgram so that it includes the unsaved
    // edits.
    const QByteArray before = AsBytes(pub.RadioImage);
    // Opened so that the check further down shows the receive closed it, whatever the outcome.
    fixture.openSysDataWindow();

    ReceiveFromRadio(fixture.transfer);
    radio.stop();

    QTEST(fixture.messages(), "messages");
    // On success the first RadioMemorySize bytes are the memory with its checksum, and the rest is
    // the tail kept from before. On failure the whole image is unchanged.
    const QByteArray expected = imageReplaced ? AsSent(memory) + before.mid(ImageOffset::RadioMemorySize) : before;
    QCOMPARE(AsBytes(pub.RadioImage), expected);
    QTEST(int(pub.Band.FreqBand), "band");
    QTEST(int(pub.Band.IfOffsetMHz), "ifOffset");
    QTEST(pub.Band.BandLowMHz, "low");
    QTEST(pub.Band.BandHighMHz, "high");
    QTEST(StoredBand(), "storedBand");
    // PrepareProgram set it to false. The next case shows that a success keeps it as it was rather
    // than setting it.
    QVERIFY(!pub.DataSaved);
    // Every wait of a receive, for the answer and for each byte, is 500 ms.
    QCOMPARE(fixture.Timer1.interval(), 500);

    // The program sends the request and nothing else.
    QCOMPARE(radio.received(), QByteArray(1, ReceiveRequest));
    QVERIFY(!fixture.sysDataWindowOpen());
    QVERIFY(!fixture.link.isOpen());
    QVERIFY(fixture.progressShown().isEmpty());
}

// With DataSaved true before the receive, a successful receive leaves it true.
void TestReceiveFromRadio::successKeepsDataSavedAsItWas()
{
    QTemporaryDir folder;
    const QString memoryFile = folder.filePath(QStringLiteral("radio.K48"));
    QVERIFY(WriteFile(memoryFile, MemoryOfBand(3)));
    SimulatedRadio radio({"--load", memoryFile});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    PrepareProgram(fixture.shell.pub);
    fixture.shell.pub.DataSaved = true;

    ReceiveFromRadio(fixture.transfer);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, Success}));
    QVERIFY(fixture.shell.pub.DataSaved);
}

// A receive that only compares the radio with a file identifies the band as
// any receive does, but leaves the stored one as it was.
void TestReceiveFromRadio::receiveForACheckStoresNoBand()
{
    QTemporaryDir folder;
    const QString memoryFile = folder.filePath(QStringLiteral("radio.K48"));
    QVERIFY(WriteFile(memoryFile, MemoryOfBand(3)));
    SimulatedRadio radio({"--load", memoryFile});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    modPublics &pub = fixture.shell.pub;
    PrepareProgram(pub);
    // A band is stored beforehand, so that the check can show it stays "5" and is not overwritten.
    modRegistry::SaveBand(5);
    WindowTransferSink sink(fixture.transfer.app.dialogs, fixture.transfer.app.children);
    // Runs the exchange directly with storesBand off, bypassing ReceiveFromRadio, which sets no
    // such flag.
    RadioExchange check{pub, fixture.link, fixture.Timer1, sink};
    check.storesBand = false;

    QVERIFY(ReceiveExchange(check) == TransferOutcome::Done);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, Success}));
    // Band 3 comes from the received memory, while the stored setting keeps the earlier 5.
    QCOMPARE(int(pub.Band.FreqBand), 3);
    QCOMPARE(StoredBand(), QStringLiteral("5"));
}

void TestReceiveFromRadio::radioHangsUpDuringTheData()
{
    QTemporaryDir folder;
    const QString memoryFile = folder.filePath(QStringLiteral("radio.K48"));
    QVERIFY(WriteFile(memoryFile, MemoryOfBand(2)));
    // At the line's pace, so that the program is reading data when the line
    // drops: bytes still unread then are lost with the line.
    SimulatedRadio radio({"--load", memoryFile, "--hang-up-after", "50", "--baud", "9600"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    PrepareProgram(fixture.shell.pub);
    const QByteArray before = AsBytes(fixture.shell.pub.RadioImage);

    ReceiveFromRadio(fixture.transfer);
    radio.stop();

    // How many of the 50 bytes reach the program before the line drops is
    // the line's affair; the outcome is not.
    const QStringList messages = fixture.messages();
    // Only the prompt and the time-out message. The progress value inside the braces depends on
    // how far the data got.
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[1].startsWith(QStringLiteral("KLV-480 Time Out Error! {Receiving Data from KLV-480: ")),
             qPrintable(messages[1]));
    QVERIFY(radio.hungUp());
    // A receive cut short leaves the image and the stored band untouched.
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), before);
    QCOMPARE(StoredBand(), NoStoredBand);
    QVERIFY(!fixture.link.isOpen());
    QVERIFY(fixture.progressShown().isEmpty());
}

void TestReceiveFromRadio::echoAsTheTimeOutElapses()
{
    TransferFixture fixture;
    // No answer to the request; the echoed request byte becomes readable only once TimedOut is
    // set. The expected message is therefore the plain time-out, not "Not Responding".
    ScriptedLink link(fixture.shell.pub, QByteArray(), QByteArray(1, ReceiveRequest));
    TransferContext transfer = fixture.with(link);
    // Port "1" needs no device setting here, since ScriptedLink accepts any port number.
    fixture.shell.pub.ComPortText = QStringLiteral("1");

    ReceiveFromRadio(transfer);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, "KLV-480 Time Out!"}));
    QCOMPARE(link.written, QByteArray(1, ReceiveRequest));
    QVERIFY(!link.isOpen());
}

// A late acknowledgement and noise left from an earlier attempt must not be
// taken for the radio's answer to this one.
void TestReceiveFromRadio::staleBytesOnTheLineAreDropped()
{
    TransferFixture fixture;
    modPublics &pub = fixture.shell.pub;
    PrepareProgram(pub);
    const QByteArray sent = AsSent(MemoryOfBand(2));
    // The first write releases an acknowledgement byte followed by the memory with its checksum.
    ScriptedLink link(pub, QByteArray(1, '\x06') + sent, QByteArray());
    // Three bytes already waiting before the request. Success shows that none of them is taken for
    // the answer.
    link.arrive(QByteArray("\x06\x06\xAA", 3));
    TransferContext transfer = fixture.with(link);
    pub.ComPortText = QStringLiteral("1");

    ReceiveFromRadio(transfer);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, Success}));
    QCOMPARE(AsBytes(pub.RadioImage).left(ImageOffset::RadioMemorySize), sent);
}

void TestReceiveFromRadio::cancelAtThePrompt()
{
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    PrepareProgram(fixture.shell.pub);
    const QByteArray before = AsBytes(fixture.shell.pub.RadioImage);
    // The single box, the prompt, is answered Cancel.
    fixture.shell.dialogs.messageAnswers = {MsgAnswer::Cancel};

    ReceiveFromRadio(fixture.transfer);
    radio.stop();

    QCOMPARE(fixture.messages(), QStringList{Prompt});
    // The port was already open while the prompt showed, and it is closed afterwards.
    QCOMPARE(fixture.portOpenAtMessage, QList<bool>{true});
    QVERIFY(!fixture.link.isOpen());
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), before);
    // Cancelling at the prompt sends nothing to the radio.
    QVERIFY(radio.received().isEmpty());
    QCOMPARE(StoredBand(), NoStoredBand);
}

void TestReceiveFromRadio::portThatCannotOpen_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("device1");
    // Port text that is not a number, empty port text, and port "1" leading to a device path that
    // does not exist.
    QTest::newRow("x") << "x" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("missing device") << "1" << "/dev/klv480-no-such-device";
}

void TestReceiveFromRadio::portThatCannotOpen()
{
    QFETCH(QString, portText);
    QFETCH(QString, device1);
    TransferFixture fixture;
    if (!device1.isEmpty())
        fixture.usePortDevice(device1);
    fixture.shell.pub.ComPortText = portText;
    PrepareProgram(fixture.shell.pub);
    const QByteArray before = AsBytes(fixture.shell.pub.RadioImage);
    fixture.openSysDataWindow();

    ReceiveFromRadio(fixture.transfer);

    QCOMPARE(fixture.messages(), QStringList{"Error Opening Com Port"});
    // The box also carries details about the failure to open.
    QVERIFY(!fixture.shell.dialogs.messages().constFirst().details.isEmpty());
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), before);
    QCOMPARE(StoredBand(), NoStoredBand);
    // The editor window is closed even when the port fails to open.
    QVERIFY(!fixture.sysDataWindowOpen());
    QVERIFY(!fixture.link.isOpen());
}

// Creates the application and runs each slot, calling init before every case and data row.
QTEST_MAIN(TestReceiveFromRadio)
#include "tst_receivefromradio.moc"
