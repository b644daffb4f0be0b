/*
 * Carries out the Send command by showing dialogs directly. It fills in the image's checksum,
 * sends the request byte and waits for the handshake. It then writes the image in eight
 * sixteen-byte blocks, each of which must be answered by RadioAck. A final two-byte reply must end
 * with the checksum. Every failure shows its message and returns, and RunWithRadioPort opens and
 * closes the port around the exchange.
 */
#include "SendToRadio.h"

#include "Dialogs.h"
#include "PortLifeCycle.h"
#include "ProgressWindow.h"
#include "RadioWait.h"
#include "SerialLink.h"
#include "TransferContext.h"
#include "TransferMessages.h"
#include "modPublics.h"

#include <QCoreApplication>

namespace {

constexpr quint8 SendRequest = 0x19;
constexpr int BlockCount = 8;
constexpr int BlockSize = 16;
constexpr qint16 BlockAckTimeoutMs = 1000;
constexpr qint16 FinalReplyTimeoutMs = 500;
constexpr int FinalReplySize = 2;

const QString SendError = QStringLiteral("Error Sending Data To KLV-480!");

// Waits for `count` bytes of the radio's reply; when they do not come, shows
// why and returns false.
bool ReplyArrived(TransferContext &transfer, qint16 intervalMs, int count)
{
    // True means the bytes are pending; on false the message has already been shown, so callers
    // only return.
    switch (WaitForReply(transfer.link, transfer.Timer1, transfer.app.pub, intervalMs, count)) {
    case WaitOutcome::Ready:
        return true;
    case WaitOutcome::TimedOut:
        transfer.app.dialogs.message(TransferMessages::TimeOut);
        return false;
    case WaitOutcome::LinkFailed:
        transfer.app.dialogs.message(SendError);
        return false;
    }
    // Reached only for a value outside the three enumerators, and it shows nothing.
    return false;
}

// Everything between opening and closing the port.
void ExchangeWithRadio(TransferContext &transfer)
{
    Dialogs &dialogs = transfer.app.dialogs;
    modPublics &pub = transfer.app.pub;
    SerialLink &link = transfer.link;

    // Cancel ends the command before the image or the port is touched.
    if (dialogs.message(TransferMessages::CablePrompt, MsgButtons::OkCancel, MsgIcon::None,
                        QStringLiteral("Send Data To KLV-480")) == MsgAnswer::Cancel)
        return;

    // The checksum is written into pub.RadioImage before any traffic, so it stays there even when
    // the send fails later.
    pub.RadioImage[ImageOffset::Checksum] = ImageChecksum(pub.RadioImage);
    // Stale input is dropped so it cannot be taken for the echo or the acknowledgement.
    link.discardInput();
    link.write(QByteArray(1, static_cast<char>(SendRequest)));
    // Built, hidden, while the request and the answer cross the line.
    ProgressWindow progress(transfer.app.children);

    const HandshakeResult handshake = AwaitHandshake(link, transfer.Timer1, pub, SendRequest);
    switch (handshake.outcome) {
    case HandshakeOutcome::Acknowledged:
        break;
    case HandshakeOutcome::WrongByte:
        dialogs.message(TransferMessages::NotResponding);
        // After NotResponding, the received byte is shown in decimal; 21, for example, reads
        // "Received: 21".
        dialogs.message(QStringLiteral("Received: ") + QString::number(handshake.byte));
        return;
    case HandshakeOutcome::EchoThenTimedOut:
        dialogs.message(TransferMessages::TimeOut);
        return;
    case HandshakeOutcome::TimedOut:
        dialogs.message(TransferMessages::TimedOut);
        return;
    case HandshakeOutcome::LinkFailed:
        // Unlike Receive, a broken link here shows the send error rather than the timed-out
        // message.
        dialogs.message(SendError);
        return;
    }

    progress.show(QStringLiteral("Sending Data to KLV-480"));
    // Lets the newly shown window be processed before the block loop starts.
    QCoreApplication::processEvents();

    // Block b sends bytes b*16 to b*16+15, so block 7 ends at byte 127, the checksum.
    for (int block = 0; block < BlockCount; ++block) {
        // The bar reads 1 to 8 while its block is under way.
        progress.setBar(block + 1);
        for (int i = block * BlockSize; i < (block + 1) * BlockSize; ++i)
            link.write(QByteArray(1, static_cast<char>(pub.RadioImage[i])));
        // Each block's acknowledgement gets its own BlockAckTimeoutMs from the time-out armed
        // inside the wait.
        if (!ReplyArrived(transfer, BlockAckTimeoutMs, 1))
            return;
        // A timely byte that is not RadioAck still ends the send.
        if (TakeByte(link) != RadioAck) {
            dialogs.message(SendError);
            return;
        }
    }
    progress.close();

    // The time-out is armed afresh for the two-byte final reply.
    if (!ReplyArrived(transfer, FinalReplyTimeoutMs, FinalReplySize))
        return;
    TakeByte(link); // what the first byte of the reply means is the radio's affair
    // The second reply byte must equal the checksum sent as byte 127.
    if (TakeByte(link) != pub.RadioImage[ImageOffset::Checksum]) {
        dialogs.message(TransferMessages::ChecksumError, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    dialogs.message(QStringLiteral("Send Data Successful"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("Send Data"));
}

} // namespace

void SendToRadio(TransferContext &transfer)
{
    RunWithRadioPort(transfer, ExchangeWithRadio);
}
