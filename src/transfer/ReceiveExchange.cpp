#include "ReceiveExchange.h"

#include "PortLifeCycle.h"
#include "ProgressPhase.h"
#include "RadioExchange.h"
#include "RadioWait.h"
#include "SerialLink.h"
#include "TransferMessages.h"
#include "modPublics.h"
#include "modRegistry.h"

namespace {

const QString ProgressTitle = QStringLiteral("Receiving Data from KLV-480");

constexpr quint8 ReceiveRequest = 0x18;
constexpr qint16 ByteTimeoutMs = 500;
constexpr int BytesPerBarStep = 16;

TransferOutcome Fault(TransferSink &sink, const QString &text)
{
    sink.message({text});
    return TransferOutcome::RadioFault;
}

// Everything between opening and closing the port.
TransferOutcome ExchangeWithRadio(RadioExchange &exchange)
{
    TransferSink &sink = exchange.sink;
    modPublics &pub = exchange.pub;
    SerialLink &link = exchange.link;

    if (!sink.confirmCable(QStringLiteral("Receive Data")))
        return TransferOutcome::Declined;

    link.discardInput();
    link.write(QByteArray(1, static_cast<char>(ReceiveRequest)));
    // Got ready while the request and the answer cross the line.
    ProgressPhase progress(sink, ProgressTitle);

    switch (AwaitHandshake(link, exchange.Timer1, pub, ReceiveRequest).outcome) {
    case HandshakeOutcome::Acknowledged:
        break;
    case HandshakeOutcome::WrongByte:
        return Fault(sink, TransferMessages::NotResponding);
    case HandshakeOutcome::EchoThenTimedOut:
        return Fault(sink, TransferMessages::TimeOut);
    case HandshakeOutcome::TimedOut:
    case HandshakeOutcome::LinkFailed: // a broken cable is a radio that never answers
        return Fault(sink, TransferMessages::TimedOut);
    }

    // The radio follows its acknowledgement with the whole image at once.
    link.expectBurst(ImageOffset::RadioMemorySize);
    sink.showProgress(ProgressTitle);

    // The image keeps the user's data, unsaved edits included, until the
    // radio's bytes have proved whole.
    ImageBytes received = pub.RadioImage;
    for (int i = 0; i < ImageOffset::RadioMemorySize; ++i) {
        if (WaitForReply(link, exchange.Timer1, pub, ByteTimeoutMs, 1) != WaitOutcome::Ready)
            return Fault(sink, QStringLiteral("KLV-480 Time Out Error!"));
        received[i] = TakeByte(link);
        sink.setProgress(i / BytesPerBarStep + 1);
    }
    sink.closeProgress();

    if (received[ImageOffset::Checksum] != ImageChecksum(received)) {
        sink.message({TransferMessages::ChecksumError, TransferIcon::Critical});
        return TransferOutcome::ChecksumError;
    }
    pub.RadioImage = received;
    sink.message({QStringLiteral("Receive Data Successful"), TransferIcon::None, QStringLiteral("Receive Data")});

    BandFromReceivedImage(pub.RadioImage, pub.Band);
    if (exchange.storesBand)
        modRegistry::SaveBand(pub.Band.FreqBand);
    return TransferOutcome::Done;
}

} // namespace

TransferOutcome ReceiveExchange(RadioExchange &exchange)
{
    return RunWithRadioPort(exchange, ExchangeWithRadio);
}
