/*
 * Drives SendToRadio end to end and checks three things: what the user is told, what crossed the
 * line and what was left in the program's image. Most runs use a SimulatedRadio reached through a
 * mapped port device, and the rest use a ScriptedLink. The table-driven exchange test prepares an
 * image with a stale checksum byte and with bytes past the radio's memory that differ from
 * anything sent. The checksum written back and the cut at RadioMemorySize therefore both show in
 * the comparison. Settings live in a temporary store that is cleared before each test function.
 */
#include "DefaultImage.h"
#include "ImageAsBytes.h"
#include "ScriptedLink.h"
#include "SendToRadio.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TransferFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This is the confirmation shown once the port is open, and the first message of every run that
// gets that far.
const QString Prompt = QStringLiteral(
    "Make Sure Programming Cable is Connected to Programming Port On DRV-390 [Send Data To KLV-480] OK/Cancel");
const QString Success = QStringLiteral("Send Data Successful [Send Data]");
// SendError is joined with Sending(n) so the message names the block that failed.
const QString SendError = QStringLiteral("Error Sending Data To KLV-480!");
// The request byte is written before any image byte. A radio that echoes it sends 0x19 back, and
// the handshake must tell that echo apart from an answer.
constexpr char SendRequest = 0x19;

// Blocks are counted from 1, so a refusal of the first block reports 1.
QString Sending(int bar)
{
    return QStringLiteral(" {Sending Data to KLV-480: %1}").arg(bar);
}

// Band 1's default image with bytes 0 to 126 replaced where given; byte 127
// stale, and the bytes past the radio's memory unlike anything sent.
ImageBytes ImageToSend(const QByteArray &first127)
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    ImageBytes image = pub.RadioImage;
    for (qsizetype i = 0; i < first127.size(); ++i)
        image[i] = static_cast<quint8>(first127[i]);
    // 0xEE only marks the byte as stale: the exchange test expects it overwritten with the
    // computed checksum whatever the outcome.
    image[ImageOffset::Checksum] = 0xEE;
    // These bytes are set to 0xA5 ^ i so that sending any of them would show up as a mismatch in
    // the radio's received bytes.
    for (int i = ImageOffset::RadioMemorySize; i < int(image.size()); ++i)
        image[i] = static_cast<quint8>(0xA5 ^ i);
    return image;
}

ImageBytes WithChecksum(ImageBytes image)
{
    // The result is the image as a send leaves it: identical except for the checksum byte,
    // computed from the image passed in.
    image[ImageOffset::Checksum] = ImageChecksum(image);
    return image;
}

QByteArray Run(int from, int count)
{
    // For example, Run(128, 127) gives the values 128 to 254, which are negative when held as
    // char.
    QByteArray bytes;
    for (int value = from; value < from + count; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // The result is empty when the file cannot be opened, so a radio that saved nothing compares
    // unequal to any image.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSendToRadio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exchange_data();
    void exchange();
    void radioHangsUpDuringTheBlocks();
    void echoAsTheTimeOutElapses();
    void staleBytesOnTheLineAreDropped();
    void cancelAtThePrompt();
    void portThatCannotOpen_data();
    void portThatCannotOpen();
};

void TestSendToRadio::initTestCase()
{
    UseTemporarySettings();
}

void TestSendToRadio::init()
{
    ClearSettings();
}

void TestSendToRadio::exchange_data()
{
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<QByteArray>("first127"); // empty: the default image
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("radioReceived");   // bytes of the request and image
    QTest::addColumn<int>("lastTimeoutMs");
    QTest::addColumn<bool>("radioHoldsImage");

    const QByteArray standard;
    // A radioReceived of 129 is the request byte plus the 128 bytes of memory, and 1 means only
    // the request went out.
    QTest::newRow("success") << QStringList{} << standard << QStringList{Prompt, Success} << 129 << 500 << true;
    QTest::newRow("echo accepted") << QStringList{"--echo"} << standard << QStringList{Prompt, Success} << 129 << 500
                                   << true;
    QTest::newRow("paced at 9600 baud") << QStringList{"--baud", "9600", "--echo"} << standard
                                        << QStringList{Prompt, Success} << 129 << 500 << true;
    QTest::newRow("byte values 0 to 126") << QStringList{} << Run(0, 127) << QStringList{Prompt, Success} << 129 << 500
                                          << true;
    QTest::newRow("byte values 128 to 254") << QStringList{} << Run(128, 127) << QStringList{Prompt, Success} << 129
                                            << 500 << true;
    // The wrong byte is reported in decimal: 0x15 shows as 21, and in the next row a second 0x19
    // shows as 25.
    QTest::newRow("request answered 0x15")
        << QStringList{"--ack", "15"} << standard
        << QStringList{Prompt, "KLV-480 Not Responding!", "Received: 21"} << 1 << 500 << false;
    QTest::newRow("echo, then the request again")
        << QStringList{"--echo", "--ack", "19"} << standard
        << QStringList{Prompt, "KLV-480 Not Responding!", "Received: 25"} << 1 << 500 << false;
    // Handshake failures, and runs that reach the final reply, leave the last time-out at 500 ms.
    // Rows that fail inside the blocks leave it at 1000 ms.
    QTest::newRow("silence after the request")
        << QStringList{"--silent"} << standard << QStringList{Prompt, "KLV-480 Timed Out!"} << 1 << 500 << false;
    QTest::newRow("echo, then silence")
        << QStringList{"--echo", "--silent"} << standard << QStringList{Prompt, "KLV-480 Timed Out!"} << 1 << 500
        << false;
    // 17 bytes are the request plus one 16-byte block, the only block sent before the refusal.
    QTest::newRow("first block refused")
        << QStringList{"--block-ack", "15"} << standard << QStringList{Prompt, SendError + Sending(1)} << 17 << 1000
        << false;
    // 112 bytes are seven 16-byte blocks, so the failure is reported against block 8 even though
    // the radio received all 129 bytes.
    QTest::newRow("silence after block 7")
        << QStringList{"--stop-after", "112"} << standard << QStringList{Prompt, "KLV-480 Time Out!" + Sending(8)}
        << 129 << 1000 << false;
    // The reply is cut to one byte and times out without naming a block, yet the radio already
    // holds the whole image.
    QTest::newRow("one-byte final reply")
        << QStringList{"--short-reply"} << standard << QStringList{Prompt, "KLV-480 Time Out!"} << 129 << 500
        << true;
    QTest::newRow("wrong checksum reported")
        << QStringList{"--bad-checksum"} << standard << QStringList{Prompt, "Check Sum Error! (critical)"} << 129
        << 500 << true;
}

void TestSendToRadio::exchange()
{
    QFETCH(QStringList, radioOptions);
    QFETCH(QByteArray, first127);
    QFETCH(int, radioReceived);
    QFETCH(bool, radioHoldsImage);

    QTemporaryDir folder;
    const QString radioMemory = folder.filePath(QStringLiteral("radio.K48"));
    // --save makes the simulated radio write its memory to radio.K48, so the test can compare what
    // it kept with what was sent.
    SimulatedRadio radio(radioOptions + QStringList{"--save", radioMemory});
    // An empty device name means the radio could not start, and errorText gives the reason.
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    TransferFixture fixture;
    modPublics &pub = fixture.shell.pub;
    fixture.usePortDevice(radio.device());
    pub.RadioImage = ImageToSend(first127);
    // DataSaved is set beforehand and checked afterwards: writing the checksum into the image must
    // not mark it unsaved.
    pub.DataSaved = true;
    const ImageBytes sent = WithChecksum(pub.RadioImage);
    fixture.openSysDataWindow();

    SendToRadio(fixture.transfer);
    radio.stop();

    QTEST(fixture.messages(), "messages");
    QTEST(fixture.Timer1.interval(), "lastTimeoutMs");
    // Byte 127 holds the checksum, whatever the outcome; nothing else changed.
    QCOMPARE(AsBytes(pub.RadioImage), AsBytes(sent));
    QVERIFY(pub.DataSaved);
    // The request and then bytes 0 to 127, never the bytes past them.
    const QByteArray wire = char(SendRequest) + AsBytes(sent).left(ImageOffset::RadioMemorySize);
    // wire.left(radioReceived) cuts the expected bytes at the point where each row says the
    // exchange stopped.
    QCOMPARE(radio.received(), wire.left(radioReceived));
    if (radioHoldsImage)
        QCOMPARE(ReadFile(radioMemory), wire.mid(1));

    // Whatever the outcome, the system data window is closed, the port is closed and no progress
    // is left on screen.
    QVERIFY(!fixture.sysDataWindowOpen());
    QVERIFY(!fixture.link.isOpen());
    QVERIFY(fixture.progressShown().isEmpty());
}

void TestSendToRadio::radioHangsUpDuringTheBlocks()
{
    // Hanging up after 40 bytes ends the line partway into the third 16-byte block, which the
    // message names.
    SimulatedRadio radio({"--hang-up-after", "40"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());

    SendToRadio(fixture.transfer);
    radio.stop();

    QCOMPARE(fixture.messages(), (QStringList{Prompt, SendError + Sending(3)}));
    QVERIFY(radio.hungUp());
    QVERIFY(!fixture.link.isOpen());
    QVERIFY(fixture.progressShown().isEmpty());
}

void TestSendToRadio::echoAsTheTimeOutElapses()
{
    TransferFixture fixture;
    // There is no scripted answer, only the echo of the request as the time-out elapses. This
    // yields "Time Out!" rather than the "Timed Out!" of plain silence in the exchange table.
    ScriptedLink link(fixture.shell.pub, QByteArray(), QByteArray(1, SendRequest));
    TransferContext transfer = fixture.with(link);
    // ComPortText must name a usable port, or SendToRadio stops at the open with "Error Opening
    // Com Port".
    fixture.shell.pub.ComPortText = QStringLiteral("1");

    SendToRadio(transfer);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, "KLV-480 Time Out!"}));
    // Only the request was written: no block follows a failed handshake.
    QCOMPARE(link.written, QByteArray(1, SendRequest));
    QVERIFY(!link.isOpen());
}

// A late acknowledgement and noise left from an earlier attempt must not be
// taken for the radio's answers to this one.
void TestSendToRadio::staleBytesOnTheLineAreDropped()
{
    TransferFixture fixture;
    modPublics &pub = fixture.shell.pub;
    // Band 2's default image is sent unchanged, and its checksum is computed up front for the
    // radio's final reply.
    BuildDefaultImage(pub, 2);
    const char checksum = static_cast<char>(ImageChecksum(pub.RadioImage));
    // The request's and the eight blocks' acknowledgements, then the reply.
    ScriptedLink link(pub, QByteArray(9, '\x06') + QByteArray("\x06", 1) + checksum, QByteArray());
    // These bytes are already waiting before the send starts. Read as answers, the 0x06 would pass
    // for the request's acknowledgement and the 0x15 would refuse the first block.
    link.arrive(QByteArray("\x06\x15", 2));
    TransferContext transfer = fixture.with(link);
    pub.ComPortText = QStringLiteral("1");

    SendToRadio(transfer);

    QCOMPARE(fixture.messages(), (QStringList{Prompt, Success}));
    // The written bytes show one pass through all eight blocks, with nothing resent.
    QCOMPARE(link.written, QByteArray(1, SendRequest) + AsBytes(pub.RadioImage).left(ImageOffset::RadioMemorySize));
}

void TestSendToRadio::cancelAtThePrompt()
{
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    TransferFixture fixture;
    fixture.usePortDevice(radio.device());
    fixture.shell.pub.RadioImage = ImageToSend(QByteArray());
    const ImageBytes before = fixture.shell.pub.RadioImage;
    // The prompt is answered Cancel, and portOpenAtMessage shows the port was already open when
    // the question was asked.
    fixture.shell.dialogs.messageAnswers = {MsgAnswer::Cancel};

    SendToRadio(fixture.transfer);
    radio.stop();

    QCOMPARE(fixture.messages(), QStringList{Prompt});
    QCOMPARE(fixture.portOpenAtMessage, QList<bool>{true});
    QVERIFY(!fixture.link.isOpen());
    // Unlike a started transfer, a cancel leaves even the stale checksum byte untouched, and the
    // radio receives nothing.
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), AsBytes(before));
    QVERIFY(radio.received().isEmpty());
}

void TestSendToRadio::portThatCannotOpen_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("device1");
    // The x and empty rows fail on the port text itself. The third row names port 1 but maps it to
    // a device that does not exist.
    QTest::newRow("x") << "x" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("missing device") << "1" << "/dev/klv480-no-such-device";
}

void TestSendToRadio::portThatCannotOpen()
{
    QFETCH(QString, portText);
    QFETCH(QString, device1);
    TransferFixture fixture;
    if (!device1.isEmpty())
        fixture.usePortDevice(device1);
    fixture.shell.pub.ComPortText = portText;
    fixture.shell.pub.RadioImage = ImageToSend(QByteArray());
    const ImageBytes before = fixture.shell.pub.RadioImage;
    fixture.openSysDataWindow();

    SendToRadio(fixture.transfer);

    QCOMPARE(fixture.messages(), QStringList{"Error Opening Com Port"});
    // The dialog's details must carry the cause, not only the fixed text.
    QVERIFY(!fixture.shell.dialogs.messages().constFirst().details.isEmpty());
    QCOMPARE(AsBytes(fixture.shell.pub.RadioImage), AsBytes(before));
    // The system data window is closed even though nothing was sent.
    QVERIFY(!fixture.sysDataWindowOpen());
    QVERIFY(!fixture.link.isOpen());
}

QTEST_MAIN(TestSendToRadio)
#include "tst_sendtoradio.moc"
