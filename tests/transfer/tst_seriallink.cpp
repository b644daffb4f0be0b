/*
 * Tests the serial layer beneath the transfers: parsing line-settings text, the time one byte
 * takes on the wire, the times a burst read is checked, opening and closing ports with explained
 * errors, raw bytes on a real line, waits that end on data, time-out or a broken line, and the
 * handshake after the request byte. Tests that need a real line map port 1 to a PseudoTerminal's
 * device and play the radio by reading and writing its master descriptor. Handshake tests use a
 * ScriptedLink instead. The fixture's Timer1 and pub.TimedOut carry the time-out state that
 * StartTimeout sets and that WaitForReply and AwaitHandshake observe.
 */
#include "BurstSchedule.h"
#include "LineSettings.h"
#include "PseudoTerminal.h"
#include "RadioPort.h"
#include "RadioPortTrial.h"
#include "RadioWait.h"
#include "ScriptedLink.h"
#include "TestSettings.h"
#include "TransferFixture.h"
#include "TransferTimeout.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryFile>
#include <QTest>

#include <poll.h>
#include <unistd.h>

namespace {

QByteArray EveryByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// What the radio's side of the line has received within a second.
QByteArray ReadAtMaster(const PseudoTerminal &line, qsizetype count)
{
    // Each poll waits at most 50 ms, so the one-second limit is checked even when nothing comes.
    // The result may hold fewer than count bytes.
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < count && clock.elapsed() < 1000) {
        pollfd watched = {line.master(), POLLIN, 0};
        if (poll(&watched, 1, 50) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(line.master(), buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, n);
    }
    return got;
}

void WriteAtMaster(const PseudoTerminal &line, const QByteArray &bytes)
{
    // The test fails if the pseudo-terminal accepts fewer bytes than given.
    QCOMPARE(::write(line.master(), bytes.constData(), bytes.size()), bytes.size());
}

QByteArray TakeAllPending(SerialLink &link)
{
    // read() hands over one byte per call, so the loop runs until the link reports nothing
    // pending.
    QByteArray taken;
    while (link.pendingCount() > 0)
        taken += link.read();
    return taken;
}

// Takes bytes one at a time, as Receive does, waiting up to 500 ms for
// each, until `count` have come or one does not come.
QByteArray TakeEachByte(TransferFixture &fixture, int count)
{
    QByteArray taken;
    // Any outcome other than Ready, a failed link included, ends the loop with what was taken so
    // far.
    while (taken.size() < count &&
           WaitForReply(fixture.link, fixture.Timer1, fixture.shell.pub, 500, 1) == WaitOutcome::Ready)
        taken += TakeByte(fixture.link);
    return taken;
}

double MillisecondsUntilTimedOut(TransferFixture &fixture, qint16 intervalMs)
{
    // The event loop spins until the timer's firing sets pub.TimedOut. The elapsed time comes back
    // in fractional milliseconds so that even a slightly early firing shows.
    QElapsedTimer clock;
    clock.start();
    StartTimeout(fixture.Timer1, fixture.shell.pub, intervalMs);
    while (!fixture.shell.pub.TimedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lineSettings_data();
    void lineSettings();
    void burstLookTimes_data();
    void burstLookTimes();

    void portThatCannotOpen_data();
    void portThatCannotOpen();
    void portTestOpensAndClosesAgain();
    void closingIsHarmlessWhenClosed();

    void everyByteValueCrossesUnchanged();
    void readTakesOneByteAndDiscardDropsTheRest();
    void brokenLineEndsTheWait();
    void burstArrivesWholeAndInOrder_data();
    void burstArrivesWholeAndInOrder();
    void closingInABurstLeavesTheNextOpenWhole();

    void timeOutNeverFiresEarlyAndKeepsFiring();
    void startTimeoutRestartsTheFullInterval();
    void byteWaitingWhenTimeOutElapsesIsTaken();

    void handshake_data();
    void handshake();
};

void TestSerialLink::initTestCase()
{
    UseTemporarySettings();
}

void TestSerialLink::init()
{
    ClearSettings();
}

void TestSerialLink::lineSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");

    // The text is baud rate, parity letter, data bits and stop bits, separated by commas. The
    // parity letter may be in either case, and 1.5 is a valid stop-bit count.
    QTest::newRow("the radio's") << "9600,N,8,1" << true << 9600 << int(QSerialPort::NoParity) << 8
                                 << int(QSerialPort::OneStop);
    QTest::newRow("even, 7, 2") << "1200,e,7,2" << true << 1200 << int(QSerialPort::EvenParity) << 7
                                << int(QSerialPort::TwoStop);
    QTest::newRow("odd, 1.5") << "4800,O,5,1.5" << true << 4800 << int(QSerialPort::OddParity) << 5
                              << int(QSerialPort::OneAndHalfStop);
    // Rows that must fail carry zeros that are never read, since the test returns after checking
    // has_value.
    QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 0;
    QTest::newRow("three fields") << "9600,N,8" << false << 0 << 0 << 0 << 0;
    QTest::newRow("baud not a number") << "fast,N,8,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("parity unknown") << "9600,X,8,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("nine data bits") << "9600,N,9,1" << false << 0 << 0 << 0 << 0;
    QTest::newRow("three stop bits") << "9600,N,8,3" << false << 0 << 0 << 0 << 0;
}

void TestSerialLink::lineSettings()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<LineSettings> line = ParseLineSettings(text);
    QCOMPARE(line.has_value(), valid);
    if (!valid)
        return;
    QTEST(int(line->baudRate), "baud");
    QTEST(int(line->parity), "parity");
    QTEST(int(line->dataBits), "dataBits");
    QTEST(int(line->stopBits), "stopBits");
}

void TestSerialLink::burstLookTimes_data()
{
    using std::chrono::nanoseconds;
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("byteNs");
    QTest::addColumn<QList<int>>("looksAfterBytes");

    const QList<int> image{31, 62, 93, 124};
    // At 8N1 one byte is 10 bits (start bit, 8 data bits, stop bit), which at 9600 baud is
    // 1'041'666.67 ns, kept as whole nanoseconds. The 128-byte image is looked at after bytes 31,
    // 62, 93 and 124, never at its end.
    QTest::newRow("the radio's image") << 9600 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop) << 128
                                       << qint64(1'041'666) << image;
    // 7E2 is 11 bits per byte, and 11 / 9600 s gives 1'145'833 ns.
    QTest::newRow("parity and two stop bits")
        << 9600 << 7 << int(QSerialPort::EvenParity) << int(QSerialPort::TwoStop) << 40 << qint64(1'145'833)
        << QList<int>{28};
    // Eight data bits with 1.5 stop bits make 10.5 bits, which is exactly 546'875 ns at 19200
    // baud.
    QTest::newRow("one and a half stop bits") << 19200 << 8 << int(QSerialPort::NoParity)
                                              << int(QSerialPort::OneAndHalfStop) << 140 << qint64(546'875)
                                              << QList<int>{60, 120};
    // A look falls only after a group that more bytes follow: 31 bytes give no look, and 32 give
    // one after byte 31.
    QTest::newRow("one group exactly") << 9600 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop) << 31
                                       << qint64(1'041'666) << QList<int>{};
    QTest::newRow("a group and one") << 9600 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop) << 32
                                     << qint64(1'041'666) << QList<int>{31};
    // At 600 baud a byte takes 16'666'666 ns, and no look is scheduled at all.
    QTest::newRow("too slow to gather") << 600 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop) << 128
                                        << qint64(16'666'666) << QList<int>{};
}

// Each look comes a millisecond after the byte that ends its group is due.
void TestSerialLink::burstLookTimes()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, count);
    QFETCH(qint64, byteNs);
    QFETCH(QList<int>, looksAfterBytes);

    const std::chrono::nanoseconds byteTime =
        ByteWireTime(baud, QSerialPort::DataBits(dataBits), QSerialPort::Parity(parity), QSerialPort::StopBits(stopBits));
    QCOMPARE(byteTime.count(), byteNs);
    QList<std::chrono::nanoseconds> expected;
    for (int bytes : looksAfterBytes)
        expected << bytes * byteTime + std::chrono::milliseconds(1);
    QCOMPARE(BurstLookTimes(count, byteTime), expected);
}

void TestSerialLink::portThatCannotOpen_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("device1"); // "pty": a pseudo-terminal held open elsewhere; "file": a plain file
    QTest::addColumn<QString>("explained"); // in the message's details

    // Rows without a device fail on the port text, and the details must say why that text names no
    // usable port.
    QTest::newRow("not a number") << "x" << "" << "The port \"x\" is no number";
    QTest::newRow("empty") << "" << "" << "No port is chosen";
    QTest::newRow("fraction") << "1.5" << "" << "is no number";
    QTest::newRow("port 0") << "0" << "" << "There is no port 0";
    QTest::newRow("port 9") << "9" << "" << "There is no port 9";
    QTest::newRow("beyond 16 bits") << "65537" << "" << "There is no port 65537";
    QTest::newRow("missing device") << "1" << "/dev/klv480-no-such-device"
                                    << "/dev/klv480-no-such-device does not exist";
    QTest::newRow("port in use") << "1" << "pty" << "is in use by another program";
    QTest::newRow("a folder") << "1" << "/dev" << "/dev is a folder, not a serial line";
    QTest::newRow("a plain file") << "1" << "file" << "is a plain file, not a serial line";
}

void TestSerialLink::portThatCannotOpen()
{
    QFETCH(QString, portText);
    QFETCH(QString, device1);
    QFETCH(QString, explained);
    TransferFixture fixture;
    PseudoTerminal line;
    QSerialPort otherProgram;
    QTemporaryFile plainFile;
    // The other QSerialPort opens the pseudo-terminal first and stays open until the test returns,
    // so TestRadioPort finds the port in use.
    if (device1 == u"pty") {
        device1 = QString::fromStdString(line.devicePath());
        otherProgram.setPortName(device1);
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    } else if (device1 == u"file") {
        QVERIFY(plainFile.open());
        device1 = plainFile.fileName();
    }
    if (!device1.isEmpty())
        fixture.usePortDevice(device1);

    // TestRadioPort reports failure both by its return value and by exactly one message through
    // the fixture's dialogs.
    QVERIFY(!TestRadioPort(fixture.link, fixture.shell.dialogs, portText));
    // Text, title, button and icon as ever; the cause behind "Show Details...".
    QCOMPARE(fixture.messages(), QStringList{"Error Opening Com Port"});
    const QString details = fixture.shell.dialogs.messages().constFirst().details;
    QVERIFY2(details.contains(explained), qPrintable(details));
    if (!device1.isEmpty())
        QVERIFY(details.startsWith(QStringLiteral("Port 1 stands for %1.").arg(device1)));
    QVERIFY(!fixture.link.isOpen());
}

void TestSerialLink::portTestOpensAndClosesAgain()
{
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));

    // A successful port test shows no message and leaves the link closed.
    QVERIFY(TestRadioPort(fixture.link, fixture.shell.dialogs, QStringLiteral("1")));
    QVERIFY(fixture.messages().isEmpty());
    QVERIFY(!fixture.link.isOpen());

    // Closed for real: another program may take the port now.
    QSerialPort otherProgram;
    otherProgram.setPortName(QString::fromStdString(line.devicePath()));
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));
}

void TestSerialLink::closingIsHarmlessWhenClosed()
{
    TransferFixture fixture;
    // Closing a link that was never opened, closing after a failed open, and closing twice in a
    // row must all pass without a message.
    CloseRadioPort(fixture.link);
    QVERIFY(!OpenRadioPort(fixture.link, QStringLiteral("x")));
    CloseRadioPort(fixture.link);
    CloseRadioPort(fixture.link);
    QVERIFY(!fixture.link.isOpen());
    QVERIFY(fixture.messages().isEmpty());
}

void TestSerialLink::everyByteValueCrossesUnchanged()
{
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));
    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));
    const QByteArray all = EveryByteValue();

    // The program writes first and the radio's side writes afterwards, so each direction is
    // checked on its own.
    fixture.link.write(all);
    QCOMPARE(ReadAtMaster(line, all.size()), all);

    WriteAtMaster(line, all);
    // The wait allows up to 1000 ms for all 256 bytes to be pending before they are taken.
    QCOMPARE(WaitForReply(fixture.link, fixture.Timer1, fixture.shell.pub, 1000, all.size()), WaitOutcome::Ready);
    const QByteArray received = TakeAllPending(fixture.link);
    QCOMPARE(received, all);

    // Nothing came back of what the program wrote: no echo on the line.
    QCOMPARE(fixture.link.pendingCount(), 0);
    QVERIFY(!fixture.link.hasFailed());
    CloseRadioPort(fixture.link);
}

void TestSerialLink::readTakesOneByteAndDiscardDropsTheRest()
{
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));
    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));

    WriteAtMaster(line, QByteArray("\x06\x19\x18", 3));
    QCOMPARE(WaitForReply(fixture.link, fixture.Timer1, fixture.shell.pub, 1000, 3), WaitOutcome::Ready);
    // read() takes only the first pending byte, and the other two stay queued until discardInput
    // drops them.
    QCOMPARE(fixture.link.read(), QByteArray("\x06", 1));
    QCOMPARE(fixture.link.pendingCount(), 2);

    fixture.link.discardInput();
    QCOMPARE(fixture.link.pendingCount(), 0);
    // With nothing pending, read() returns an empty array.
    QCOMPARE(fixture.link.read(), QByteArray());
    CloseRadioPort(fixture.link);
}

void TestSerialLink::brokenLineEndsTheWait()
{
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));
    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));

    // The radio's side goes away while bytes it sent are still unread.
    WriteAtMaster(line, QByteArray("\x06\x06\x06", 3));
    line.hangUp();

    // Ten bytes are asked for but only three were sent before the hang-up. The wait ends with
    // LinkFailed instead, told apart from a time-out by TimedOut staying false.
    QCOMPARE(WaitForReply(fixture.link, fixture.Timer1, fixture.shell.pub, 1000, 10), WaitOutcome::LinkFailed);
    QVERIFY(!fixture.shell.pub.TimedOut);
    // The link closes the broken port itself, which ends the stream of
    // errors the port would raise for as long as it stays open.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.link.isOpen(), 1000);
    // Closing the link again after it closed itself must still be harmless.
    CloseRadioPort(fixture.link);
}

void TestSerialLink::burstArrivesWholeAndInOrder_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("firstPart");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<int>("secondPart");

    // firstPart bytes are written and taken, and after pauseMs the remaining secondPart bytes
    // follow. announced is only what expectBurst is told and need not match what is sent.
    QTest::newRow("all at once, as announced") << 128 << 128 << 0 << 0;
    QTest::newRow("radio stalls mid-burst") << 128 << 50 << 120 << 78;
    // The second part runs 200 bytes past the 40 announced, and those bytes must still arrive.
    QTest::newRow("more than announced") << 40 << 40 << 60 << 200;
    // Nothing at all comes until 80 ms after the burst is announced.
    QTest::newRow("late, after the last look") << 40 << 0 << 80 << 40;
}

// A burst only changes when the program takes the bytes: every one of them
// comes, in order, whatever the other end really does.
void TestSerialLink::burstArrivesWholeAndInOrder()
{
    QFETCH(int, announced);
    QFETCH(int, firstPart);
    QFETCH(int, pauseMs);
    QFETCH(int, secondPart);
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));
    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));
    QByteArray sent;
    for (int i = 0; i < firstPart + secondPart; ++i)
        sent.append(static_cast<char>(i * 7 + 3));

    fixture.link.expectBurst(announced);
    WriteAtMaster(line, sent.left(firstPart));
    QByteArray taken = TakeEachByte(fixture, firstPart);
    // The pause comes after the first part has been taken, so the link sees a stalled burst rather
    // than one late read.
    QTest::qWait(pauseMs);
    WriteAtMaster(line, sent.mid(firstPart));
    taken += TakeEachByte(fixture, secondPart);

    QCOMPARE(taken, sent);
    // No byte had to wait out its 500 ms, so the time-out never fired.
    QVERIFY(!fixture.shell.pub.TimedOut);
    QCOMPARE(fixture.link.pendingCount(), 0);
    CloseRadioPort(fixture.link);
}

// The port opened again after a burst broken off reads as before: every
// byte, not one at a time behind a held line.
void TestSerialLink::closingInABurstLeavesTheNextOpenWhole()
{
    TransferFixture fixture;
    PseudoTerminal line;
    fixture.usePortDevice(QString::fromStdString(line.devicePath()));
    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));
    // A 128-byte burst is announced, but only 10 bytes come before the port is closed in the
    // middle of it.
    fixture.link.expectBurst(128);
    WriteAtMaster(line, QByteArray(10, '\x55'));
    QTest::qWait(5);
    CloseRadioPort(fixture.link);

    QVERIFY(OpenRadioPort(fixture.link, QStringLiteral("1")));
    const QByteArray all = EveryByteValue();
    WriteAtMaster(line, all);
    QCOMPARE(WaitForReply(fixture.link, fixture.Timer1, fixture.shell.pub, 200, all.size()), WaitOutcome::Ready);
    const QByteArray received = TakeAllPending(fixture.link);
    // endsWith lets any of the ten 0x55 bytes from before the close still lead the data, as long
    // as the new bytes come whole and in order.
    QVERIFY(received.endsWith(all));
    CloseRadioPort(fixture.link);
}

void TestSerialLink::timeOutNeverFiresEarlyAndKeepsFiring()
{
    TransferFixture fixture;
    // Whatever timer the main window hands over, the time-out is precise.
    fixture.Timer1.setTimerType(Qt::CoarseTimer);

    // The 0.5 ms margin only allows for measuring. The timer itself must not fire before its 200
    // ms.
    QVERIFY(MillisecondsUntilTimedOut(fixture, 200) >= 199.5);
    QCOMPARE(fixture.Timer1.timerType(), Qt::PreciseTimer);
    QCOMPARE(fixture.Timer1.interval(), 200);

    // The timer is not stopped by firing, and TimedOut stays true.
    QVERIFY(fixture.Timer1.isActive());
    QTest::qWait(250);
    // After 250 more ms the timer has fired again and TimedOut is still true. StartTimeout is what
    // clears it, as the next lines check.
    QVERIFY(fixture.shell.pub.TimedOut);

    StartTimeout(fixture.Timer1, fixture.shell.pub, 500);
    QVERIFY(!fixture.shell.pub.TimedOut);
}

void TestSerialLink::startTimeoutRestartsTheFullInterval()
{
    TransferFixture fixture;
    // If the restart kept the 200 ms already run, the time-out would come about 100 ms after the
    // second call and fail the 299.5 ms bound.
    StartTimeout(fixture.Timer1, fixture.shell.pub, 300);
    QTest::qWait(200);
    QVERIFY(!fixture.shell.pub.TimedOut);

    // No time is carried over from the interval that was running.
    QVERIFY(MillisecondsUntilTimedOut(fixture, 300) >= 299.5);
}

void TestSerialLink::byteWaitingWhenTimeOutElapsesIsTaken()
{
    TransferFixture fixture;
    // The acknowledgement is scripted to arrive only as the 50 ms time-out elapses. WaitForReply
    // still returns Ready although TimedOut is set, so such a byte is not lost.
    ScriptedLink link(fixture.shell.pub, QByteArray(), QByteArray("\x06", 1));
    QVERIFY(OpenRadioPort(link, QStringLiteral("1")));
    QCOMPARE(WaitForReply(link, fixture.Timer1, fixture.shell.pub, 50, 1), WaitOutcome::Ready);
    QVERIFY(fixture.shell.pub.TimedOut);
}

void TestSerialLink::handshake_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("answerAtTimeOut");
    QTest::addColumn<bool>("lineBreaks");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("wrongByte");

    const int acknowledged = int(HandshakeOutcome::Acknowledged);
    const int wrong = int(HandshakeOutcome::WrongByte);
    const int timedOut = int(HandshakeOutcome::TimedOut);
    const QByteArray none;
    const QByteArray ack("\x06", 1);
    const QByteArray echo("\x19", 1);

    // 0x06 is the acknowledgement, 0x15 the NAK and 0x19 the echo of the request. Bytes in
    // answerAtTimeOut arrive only as the time-out elapses.
    QTest::newRow("acknowledgement") << ack << none << false << acknowledged << 0;
    QTest::newRow("echo and acknowledgement") << echo + ack << none << false << acknowledged << 0;
    QTest::newRow("echo, acknowledgement as time runs out") << echo << ack << false << acknowledged << 0;
    QTest::newRow("acknowledgement as time runs out") << none << ack << false << acknowledged << 0;
    QTest::newRow("NAK") << QByteArray("\x15", 1) << none << false << wrong << 0x15;
    // Only one echo is allowed, and a second 0x19 is reported as the wrong byte.
    QTest::newRow("echo twice") << echo + echo << none << false << wrong << 0x19;
    QTest::newRow("echo, then NAK") << echo + QByteArray("\x15", 1) << none << false << wrong << 0x15;
    QTest::newRow("silence") << none << none << false << timedOut << 0;
    // An echo that comes early and is followed by silence is a plain time-out. Only an echo
    // arriving as time runs out gives EchoThenTimedOut.
    QTest::newRow("echo only") << echo << none << false << timedOut << 0;
    QTest::newRow("echo as time runs out") << none << echo << false << int(HandshakeOutcome::EchoThenTimedOut) << 0;
    // A broken line with nothing received fails the link, but an acknowledgement received before
    // the break still counts.
    QTest::newRow("line broken") << none << none << true << int(HandshakeOutcome::LinkFailed) << 0;
    QTest::newRow("acknowledged before the line broke") << ack << none << true << acknowledged << 0;
}

void TestSerialLink::handshake()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, answerAtTimeOut);
    QFETCH(bool, lineBreaks);
    TransferFixture fixture;
    ScriptedLink link(fixture.shell.pub, answer, answerAtTimeOut);
    QVERIFY(OpenRadioPort(link, QStringLiteral("1")));
    // The request byte is written first, as a sender does before waiting, and the line is broken
    // afterwards when the row asks for it.
    link.write(QByteArray("\x19", 1));
    if (lineBreaks)
        link.breakLine();

    // 0x19 tells AwaitHandshake which byte is the echo to pass over once.
    const HandshakeResult result = AwaitHandshake(link, fixture.Timer1, fixture.shell.pub, 0x19);
    QTEST(int(result.outcome), "outcome");
    if (result.outcome == HandshakeOutcome::WrongByte)
        QTEST(int(result.byte), "wrongByte");
    // Whatever the outcome, the handshake's own time-out was the last one started.
    QCOMPARE(fixture.Timer1.interval(), int(HandshakeTimeoutMs));
}

QTEST_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
