/*
 * Carries out Send and reports through a TransferSink, returning a TransferOutcome instead of
 * showing dialogs itself. It first writes the checksum into the image and passes the image to
 * aboutToSend. It then sends the request byte and waits for the handshake. The image goes out as
 * eight blocks of sixteen bytes, each answered by one acknowledgement byte. A final two-byte reply
 * must end with the checksum that was sent. Fault and ReplyMissing turn every failure into a
 * message plus a returned outcome, and RunWithRadioPort opens and closes the port around the whole
 * exchange.
 */
#include "SendExchange.h"

#include "PortLifeCycle.h"
#include "ProgressPhase.h"
#include "RadioExchange.h"
#include "RadioWait.h"
#include "SerialLink.h"
#include "TransferMessages.h"
#include "modPublics.h"

#include <QCoreApplication>

#include <optional>

namespace {

constexpr quint8 SendRequest = 0x19;
constexpr int BlockCount = 8;
constexpr int BlockSize = 16;
constexpr qint16 BlockAckTimeoutMs = 1000;
constexpr qint16 FinalReplyTimeoutMs = 500;
constexpr int FinalReplySize = 2;

const QString SendError = QStringLiteral("Error Sending Data To KLV-480!");
const QString ProgressTitle = QStringLiteral("Sending Data to KLV-480");

// Shows the text with no icon and the program's own title, then gives the outcome every radio
// failure shares.
TransferOutcome Fault(TransferSink &sink, const QString &text)
{
    sink.message({text});
    return TransferOutcome::RadioFault;
}

// Waits for `count` bytes of the radio's reply; when they do not come, says
// why.
std::optional<TransferOutcome> ReplyMissing(RadioExchange &exchange, qint16 intervalMs, int count)
{
    // No value means the bytes are pending; a value is the outcome the caller must return, and its
    // message has already been shown.
    switch (WaitForReply(exchange.link, exchange.Timer1, exchange.pub, intervalMs, count)) {
    case WaitOutcome::Ready:
        return std::nullopt;
    case WaitOutcome::TimedOut:
        return Fault(exchange.sink, TransferMessages::TimeOut);
    case WaitOutcome::LinkFailed:
        return Fault(exchange.sink, SendError);
    }
    // Reached only when WaitForReply gives a value outside its three enumerators.
    return Fault(exchange.sink, SendError);
}

// Everything between opening and closing the port.
TransferOutcome ExchangeWithRadio(RadioExchange &exchange)
{
    TransferSink &sink = exchange.sink;
    modPublics &pub = exchange.pub;
    SerialLink &link = exchange.link;

    if (!sink.confirmCable(TransferMessages::SendTitle))
        return TransferOutcome::Declined;

    // The checksum is stored in the image itself, so it goes out as the last byte and is later
    // compared with the radio's reply. The image keeps this byte even when the send then fails.
    pub.RadioImage[ImageOffset::Checksum] = ImageChecksum(pub.RadioImage);
    // The sink sees the exact bytes, checksum included, before the request byte reaches the line.
    sink.aboutToSend(pub.RadioImage);
    link.discardInput();
    link.write(QByteArray(1, static_cast<char>(SendRequest)));
    // Got ready while the request and the answer cross the line.
    ProgressPhase progress(sink, ProgressTitle);

    const HandshakeResult handshake = AwaitHandshake(link, exchange.Timer1, pub, SendRequest);
    switch (handshake.outcome) {
    case HandshakeOutcome::Acknowledged:
        break;
    case HandshakeOutcome::WrongByte:
        sink.message({TransferMessages::NotResponding});
        // A wrong answer gives two messages: first NotResponding, then the byte in decimal; an
        // answer of 21, for example, shows "Received: 21".
        return Fault(sink, QStringLiteral("Received: ") + QString::number(handshake.byte));
    case HandshakeOutcome::EchoThenTimedOut:
        return Fault(sink, TransferMessages::TimeOut);
    case HandshakeOutcome::TimedOut:
        return Fault(sink, TransferMessages::TimedOut);
    case HandshakeOutcome::LinkFailed:
        // Unlike Receive, a broken link here gets the send error rather than the timed-out
        // message.
        return Fault(sink, SendError);
    }

    sink.showProgress(ProgressTitle);
    // Lets the freshly shown display be processed before the block loop starts.
    QCoreApplication::processEvents();

    // Block b covers bytes b*16 to b*16+15; block 7 covers 112 to 127, so the eight blocks cover
    // the whole image, checksum byte included.
    for (int block = 0; block < BlockCount; ++block) {
        // The bar is set before its block is written, so it reads 1 to 8 while that block is under
        // way.
        sink.setProgress(block + 1);
        for (int i = block * BlockSize; i < (block + 1) * BlockSize; ++i)
            link.write(QByteArray(1, static_cast<char>(pub.RadioImage[i])));
        if (const auto missing = ReplyMissing(exchange, BlockAckTimeoutMs, 1))
            return *missing;
        // Any byte other than RadioAck ends the send, even when it arrives in time.
        if (TakeByte(link) != RadioAck)
            return Fault(sink, SendError);
    }
    sink.closeProgress();

    // The time-out starts again here, so the two-byte reply gets the full FinalReplyTimeoutMs
    // after the last acknowledgement.
    if (const auto missing = ReplyMissing(exchange, FinalReplyTimeoutMs, FinalReplySize))
        return *missing;
    TakeByte(link); // what the first byte of the reply means is the radio's affair
    // The second reply byte must match the checksum that was sent as byte 127.
    if (TakeByte(link) != pub.RadioImage[ImageOffset::Checksum]) {
        sink.message({TransferMessages::ChecksumError, TransferIcon::Critical});
        return TransferOutcome::ChecksumError;
    }
    sink.message({QStringLiteral("Send Data Successful"), TransferIcon::None, QStringLiteral("Send Data")});
    return TransferOutcome::Done;
}

} // namespace

TransferOutcome SendExchange(RadioExchange &exchange)
{
    return RunWithRadioPort(exchange, ExchangeWithRadio);
}
