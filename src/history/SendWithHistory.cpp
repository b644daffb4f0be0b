/*
 * Sends the image in memory and keeps its bytes in the history. When asked, it first reads the
 * radio's own setup and keeps that as a before-write entry. The read runs on the same state as the
 * Send, so the image and band to send are saved beforehand and put back afterwards. Wrapping sinks
 * make the two exchanges look like one Send: the read asks the Send's cable question and drops its
 * success message, and the Send that follows asks no cable question.
 */
#include "SendWithHistory.h"

#include "ForwardingSink.h"
#include "HistoryKeepingSink.h"
#include "RadioExchange.h"
#include "RadioHistory.h"
#include "ReceiveExchange.h"
#include "SendExchange.h"
#include "TransferMessages.h"
#include "modPublics.h"

#include <utility>

namespace {

// The read before the write asks Send's cable question and keeps quiet about
// its success: to the user it is one command, the Send.
class OldSetupReadSink : public ForwardingSink
{
public:
    using ForwardingSink::ForwardingSink;
    bool confirmCable(const QString &) override { return inner().confirmCable(TransferMessages::SendTitle); }
    void message(const TransferMessage &message) override
    {
        if (message.text != TransferMessages::ReceiveSuccess)
            inner().message(message);
    }
};

// The Send after that read: its cable question has been answered.
class AnsweredSink : public ForwardingSink
{
public:
    using ForwardingSink::ForwardingSink;
    bool confirmCable(const QString &) override { return true; }
};

HistorySend Send(RadioExchange &exchange, TransferSink &sink, int band)
{
    HistoryKeepingSink keeping(sink, band);
    RadioExchange send{exchange.pub, exchange.link, exchange.Timer1, keeping};
    const TransferOutcome outcome = SendExchange(send);
    // The Send's outcome comes with the history's error, which never stops the Send.
    return {outcome, keeping.error()};
}

} // namespace

HistorySend SendWithHistory(RadioExchange &exchange, int band, bool keepOldSetup)
{
    if (!keepOldSetup)
        return Send(exchange, exchange.sink, band);

    modPublics &pub = exchange.pub;
    const ImageBytes toSend = pub.RadioImage;
    const BandState bandInUse = pub.Band;
    OldSetupReadSink readSink(exchange.sink);
    RadioExchange read{pub, exchange.link, exchange.Timer1, readSink, false};
    const TransferOutcome readOutcome = ReceiveExchange(read);
    // std::exchange takes the bytes just read and puts back the image to send, whatever the read's
    // outcome.
    const ImageBytes oldSetup = std::exchange(pub.RadioImage, toSend);
    // In the same way, the read's band is kept for the entry's name and the band in use is
    // restored.
    const int oldBand = std::exchange(pub.Band, bandInUse).FreqBand;

    // A declined cable question or a port that does not open ends the command with no further
    // message here.
    if (readOutcome == TransferOutcome::Declined || readOutcome == TransferOutcome::PortNotOpened)
        return {readOutcome, QString()};
    // Any other failed read stops the Send, so a radio is not written without its old setup being
    // kept.
    if (readOutcome != TransferOutcome::Done) {
        exchange.sink.message({QStringLiteral("The radio's old setup could not be read, so the radio was not written.")});
        return {readOutcome, QString()};
    }
    const HistoryAddition kept = KeepInHistory(HistoryKind::BeforeWrite, oldSetup, oldBand);
    if (!kept.error.isEmpty()) {
        exchange.sink.message({QStringLiteral("The radio's old setup could not be kept in the history, so the radio "
                                              "was not written: %1")
                                   .arg(kept.error)});
        // Declined is returned when the history refuses, since nothing was sent.
        return {TransferOutcome::Declined, QString()};
    }
    AnsweredSink answered(exchange.sink);
    return Send(exchange, answered, band);
}
