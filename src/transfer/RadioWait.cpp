/*
 * Waits on the radio by checking the link, then sleeping in the event loop until something
 * happens. StartTimeout arms Timer1, which sets pub.TimedOut, at the start of each wait.
 * WaitForReply waits until enough bytes are held. AwaitHandshake takes bytes one at a time, passes
 * over one echo of the byte that was sent, and judges the next byte against RadioAck.
 */
#include "RadioWait.h"

#include "SerialLink.h"
#include "TransferTimeout.h"
#include "modPublics.h"

#include <QCoreApplication>

namespace {

// Sleeps in the event loop until something arrives; a spinning wait would
// burn a core while the radio is silent.
void YieldToEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

HandshakeResult Judge(quint8 answer)
{
    if (answer == RadioAck)
        return {HandshakeOutcome::Acknowledged};
    return {HandshakeOutcome::WrongByte, answer};
}

} // namespace

WaitOutcome WaitForReply(SerialLink &link, QTimer &Timer1, modPublics &pub, qint16 intervalMs, int count)
{
    StartTimeout(Timer1, pub, intervalMs);
    for (;;) {
        // Data is checked first, so bytes that are already there count as ready even after a
        // time-out or a link failure.
        if (link.pendingCount() >= count)
            return WaitOutcome::Ready;
        if (link.hasFailed())
            return WaitOutcome::LinkFailed;
        if (pub.TimedOut)
            return WaitOutcome::TimedOut;
        YieldToEventLoop();
    }
}

HandshakeResult AwaitHandshake(SerialLink &link, QTimer &Timer1, modPublics &pub, quint8 echo)
{
    StartTimeout(Timer1, pub, HandshakeTimeoutMs);
    for (;;) {
        if (link.pendingCount() >= 1) {
            const quint8 answer = TakeByte(link);
            // A first byte that is not the echo is itself the answer.
            if (answer != echo)
                return Judge(answer);
            // After the echo, a byte that is already waiting is the answer. Otherwise the loop
            // goes on, and the echo has already been taken.
            if (link.pendingCount() >= 1)
                return Judge(TakeByte(link));
            if (pub.TimedOut)
                return {HandshakeOutcome::EchoThenTimedOut};
        }
        if (link.hasFailed())
            return {HandshakeOutcome::LinkFailed};
        if (pub.TimedOut)
            return {HandshakeOutcome::TimedOut};
        YieldToEventLoop();
    }
}

quint8 TakeByte(SerialLink &link)
{
    const QByteArray bytes = link.read();
    // An empty read gives 0.
    return bytes.isEmpty() ? 0 : static_cast<quint8>(bytes.front());
}
