/*
 * Carries out the Receive command with the radio over the serial link. After the cable question it
 * clears stale input, writes the request byte and waits for the acknowledgement. It then reads the
 * image one byte at a time into a copy and checks the copy's checksum; only then does it replace
 * pub.RadioImage, derive the band and save it. RunWithRadioPort surrounds the exchange with
 * opening and closing the port. Each failure shows its message and returns early.
 */
#include "ReceiveFromRadio.h"

#include "Dialogs.h"
#include "PortLifeCycle.h"
#include "ProgressWindow.h"
#include "RadioWait.h"
#include "SerialLink.h"
#include "TransferContext.h"
#include "TransferMessages.h"
#include "modPublics.h"
#include "modRegistry.h"

namespace {

constexpr quint8 ReceiveRequest = 0x18;
constexpr qint16 ByteTimeoutMs = 500;
constexpr int BytesPerBarStep = 16;

// Everything between opening and closing the port.
void ExchangeWithRadio(TransferContext &transfer)
{
    Dialogs &dialogs = transfer.app.dialogs;
    modPublics &pub = transfer.app.pub;
    SerialLink &link = transfer.link;

    // Cancel ends the command before anything is written to the port.
    if (dialogs.message(TransferMessages::CablePrompt, MsgButtons::OkCancel, MsgIcon::None,
                        QStringLiteral("Receive Data")) == MsgAnswer::Cancel)
        return;

    // Bytes left from earlier traffic are dropped, so they cannot be taken for the echo or the
    // acknowledgement.
    link.discardInput();
    link.write(QByteArray(1, static_cast<char>(ReceiveRequest)));
    // Built, hidden, while the request and the answer cross the line.
    ProgressWindow progress(transfer.app.children);

    // A broken link shows the same message as no answer at all.
    switch (AwaitHandshake(link, transfer.Timer1, pub, ReceiveRequest).outcome) {
    case HandshakeOutcome::Acknowledged:
        break;
    case HandshakeOutcome::WrongByte:
        dialogs.message(TransferMessages::NotResponding);
        return;
    case HandshakeOutcome::EchoThenTimedOut:
        dialogs.message(TransferMessages::TimeOut);
        return;
    case HandshakeOutcome::TimedOut:
    case HandshakeOutcome::LinkFailed: // a broken cable is a radio that never answers
        dialogs.message(TransferMessages::TimedOut);
        return;
    }

    // Shown only once the acknowledgement has come, so a failed handshake leaves it hidden.
    progress.show(QStringLiteral("Receiving Data from KLV-480"));

    // The image keeps the user's data, unsaved edits included, until the
    // radio's bytes have proved whole.
    ImageBytes received = pub.RadioImage;
    // Each byte gets its own ByteTimeoutMs wait, so the allowance starts again with every byte
    // rather than covering the whole image.
    for (int i = 0; i < ImageOffset::RadioMemorySize; ++i) {
        if (WaitForReply(link, transfer.Timer1, pub, ByteTimeoutMs, 1) != WaitOutcome::Ready) {
            dialogs.message(QStringLiteral("KLV-480 Time Out Error!"));
            return;
        }
        received[i] = TakeByte(link);
        // The bar advances once per 16 bytes: bytes 0 to 15 give 1, byte 16 gives 2, and byte 127
        // gives 8.
        progress.setBar(i / BytesPerBarStep + 1);
    }
    progress.close();

    // Only the copy has been written so far, so a mismatch leaves pub.RadioImage untouched.
    if (received[ImageOffset::Checksum] != ImageChecksum(received)) {
        dialogs.message(TransferMessages::ChecksumError, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    pub.RadioImage = received;
    dialogs.message(QStringLiteral("Receive Data Successful"), MsgButtons::Ok, MsgIcon::None,
                    QStringLiteral("Receive Data"));

    // This runs only after a good checksum, so a failed receive changes neither the band nor the
    // settings.
    BandFromReceivedImage(pub.RadioImage, pub.Band);
    modRegistry::SaveBand(pub.Band.FreqBand);
}

} // namespace

void ReceiveFromRadio(TransferContext &transfer)
{
    RunWithRadioPort(transfer, ExchangeWithRadio);
}
