/*
 * Programs a fleet one radio at a time: run() waits for each radio with awaitRadio, programs it or
 * records a failure, hands the result to the observer and, hands-free, waits until the radio
 * leaves. Every exchange goes through exchange(), which builds a RadioExchange over the run's own
 * modPublics, timer and a sink, stops the timer afterwards and turns a port failure into the end
 * reason. ending() is checked between steps, so stop() takes effect once the exchange under way is
 * over. abort() also closes the port and sets TimedOut to cut that exchange short. Waits run a
 * nested event loop that stop() can quit.
 */
#include "FleetRun.h"

#include "FleetObserver.h"
#include "ImageDiff.h"
#include "LoadedImage.h"
#include "PortLifeCycle.h"
#include "RadioExchange.h"
#include "RadioHistory.h"
#include "RadioPort.h"
#include "ReceiveExchange.h"
#include "SendExchange.h"
#include "TransferMessages.h"

#include <QElapsedTimer>
#include <QEventLoop>

namespace {

// How often the line is asked for a radio, from one question to the next.
constexpr int AskingIntervalMs = 1000;

} // namespace

FleetRun::FleetRun(SerialLink &link, const QString &portText, FleetObserver &observer)
    : m_link(link), m_observer(observer), m_sink(observer.exchangeSink())
{
    m_pub.ComPortText = portText;
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    // When the timer fires it only sets TimedOut in the run's state; exchange() stops the timer
    // after each exchange, so a leftover tick cannot mark the next one.
    QObject::connect(&m_timer1, &QTimer::timeout, &m_timer1, [this] { m_pub.TimedOut = true; });
}

QString FleetRun::historyError() const
{
    // A refused keep of an old setup is reported first, since that is the error that stopped a
    // radio.
    if (!m_oldSetupError.isEmpty())
        return m_oldSetupError;
    return m_keeping ? m_keeping->error() : QString();
}

void FleetRun::stop()
{
    m_stop = true;
    // Quitting the nested loop of pause() ends a wait at once instead of letting it run out its
    // interval.
    if (m_pause)
        m_pause->quit();
}

void FleetRun::abort()
{
    m_aborted = true;
    stop();
    // Closing the port and setting TimedOut make the exchange under way give up; m_aborted turns
    // that radio's result into Interrupted.
    CloseRadioPort(m_link);
    m_pub.TimedOut = true;
}

TransferOutcome FleetRun::exchange(TransferOutcome (*steps)(RadioExchange &), TransferSink &sink, bool storesBand)
{
    RadioExchange radio{m_pub, m_link, m_timer1, sink, storesBand};
    const TransferOutcome outcome = steps(radio);
    m_timer1.stop();
    m_lastOutcome = outcome;
    // The sink's port flag is never cleared, so once a port fails to open m_endReason stays
    // non-empty and ending() is true for the rest of the run.
    if (m_sink.portFailed())
        m_endReason = m_sink.lastMessage();
    return outcome;
}

FleetRun::Presence FleetRun::ask(bool quietly)
{
    // Quiet asking keeps the presence questions from showing messages or progress; quiet is
    // cleared again so the next exchange reports normally.
    m_sink.setQuiet(quietly);
    const TransferOutcome outcome = exchange(ReceiveExchange, m_sink, false);
    m_sink.setQuiet(false);
    switch (outcome) {
    case TransferOutcome::Done:
        return Presence::Answered;
    case TransferOutcome::PortNotOpened:
        return Presence::PortFailed;
    default:
        break;
    }
    // No answer to the request at all: nobody is in the cradle.
    return m_sink.lastMessage() == TransferMessages::TimedOut ? Presence::Silent : Presence::Broken;
}

void FleetRun::pause(int milliseconds)
{
    if (milliseconds <= 0 || ending())
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // m_pause lets stop() quit this loop; it is cleared after exec() so stop() never touches a
    // finished loop.
    m_pause = &loop;
    loop.exec();
    m_pause = nullptr;
}

FleetRadioResult FleetRun::failed(int number, bool written, const QString &oldSetupPath)
{
    FleetRadioResult result;
    result.number = number;
    result.time = QDateTime::currentDateTime();
    // A radio cut off by abort() is Interrupted rather than Failed; the message and outcome are
    // those of the last exchange.
    result.outcome = m_aborted ? FleetOutcome::Interrupted : FleetOutcome::Failed;
    result.written = written;
    result.failure = m_sink.lastMessage();
    result.failedWith = m_lastOutcome;
    result.oldSetupPath = oldSetupPath;
    return result;
}

// Waits for radio `number`: hands-free until one answers the line, which
// gives its old setup; otherwise on the observer's word, reading the old
// setup when it is to be kept.
FleetRun::Arrival FleetRun::awaitRadio(int number, const FleetOptions &options)
{
    // Clearing the old setup keeps the previous radio's setup from being kept for this one.
    m_oldSetup.reset();
    if (options.handsFree) {
        m_observer.waitingForRadio(number);
        for (;;) {
            if (ending())
                return Arrival::RunEnds;
            QElapsedTimer asked;
            asked.start();
            const Presence presence = ask(true);
            if (presence == Presence::PortFailed)
                return Arrival::RunEnds;
            if (presence != Presence::Silent) {
                m_observer.radioStarted(number);
                if (presence == Presence::Broken)
                    return Arrival::Failed;
                // The Receive that answered the question has already read this radio's setup, so
                // no second read is needed.
                m_oldSetup = m_pub.RadioImage;
                return Arrival::Ready;
            }
            // Subtracting the time the question took keeps questions about a second apart: a 300
            // ms question gives a 700 ms pause, and one of a second or more gives none.
            pause(AskingIntervalMs - int(asked.elapsed()));
        }
    }
    // Radio 1 is not asked about; the start of the run stands for it.
    if ((number > 1 && !m_observer.nextRadioWanted(number)) || ending())
        return Arrival::RunEnds;
    m_observer.radioStarted(number);
    if (options.keepOldSetup) {
        const Presence presence = ask(false);
        if (presence == Presence::PortFailed)
            return Arrival::RunEnds;
        // Silent or Broken means no setup was read, so the radio fails rather than be written
        // without its old setup kept.
        if (presence != Presence::Answered)
            return Arrival::Failed;
        m_oldSetup = m_pub.RadioImage;
    }
    return Arrival::Ready;
}

FleetRadioResult FleetRun::program(int number, const FleetOptions &options)
{
    FleetRadioResult result;
    result.number = number;
    if (options.keepOldSetup && m_oldSetup) {
        BandState oldBand = m_band;
        // The old setup's band is worked out on a copy of the run's band, so m_band stays the
        // image's band.
        BandFromReceivedImage(*m_oldSetup, oldBand);
        const HistoryAddition kept = KeepInHistory(HistoryKind::BeforeWrite, *m_oldSetup, oldBand.FreqBand);
        if (!kept.error.isEmpty()) {
            // A radio whose old setup cannot be kept is not overwritten.
            m_oldSetupError = kept.error;
            // failed() takes the last exchange's message; here it is replaced by the history's
            // reason.
            FleetRadioResult refused = failed(number, false);
            refused.failure = QStringLiteral("The radio's old setup could not be kept in the history: %1").arg(kept.error);
            refused.failedWith = TransferOutcome::Declined;
            return refused;
        }
        result.oldSetupPath = kept.path;
    }
    // The image is put back before each Send because the last read left the radio's own bytes in
    // RadioImage.
    m_pub.RadioImage = m_image;
    // The Send reports through m_keeping, which keeps the image in the history the first time it
    // goes out and only once for the whole run.
    if (exchange(SendExchange, *m_keeping, false) != TransferOutcome::Done)
        return failed(number, false, result.oldSetupPath);
    result.written = true;
    result.time = QDateTime::currentDateTime();
    if (!options.verify) {
        result.outcome = FleetOutcome::Written;
        return result;
    }
    if (exchange(ReceiveExchange, m_sink, false) != TransferOutcome::Done)
        return failed(number, true, result.oldSetupPath);
    BandState readBand = m_band;
    BandFromOpenedImage(m_pub.RadioImage, readBand);
    result.differences = ImageDifferences(LoadedImage{m_image, m_band}, LoadedImage{m_pub.RadioImage, readBand});
    result.outcome = result.differences.isEmpty() ? FleetOutcome::Verified : FleetOutcome::Differs;
    result.time = QDateTime::currentDateTime();
    return result;
}

// Asks the line about once a second until the radio no longer answers.
void FleetRun::waitForRemoval(int number)
{
    m_observer.waitingForRemoval(number);
    // No question has been asked yet, so the first wait is a full interval.
    qint64 askedMs = 0;
    for (;;) {
        pause(AskingIntervalMs - int(askedMs));
        if (ending())
            return;
        QElapsedTimer asked;
        asked.start();
        // Silence, a broken answer or a port failure all end the wait; only a radio that still
        // answers keeps it going.
        if (ask(true) != Presence::Answered)
            return;
        askedMs = asked.elapsed();
    }
}

FleetTally FleetRun::run(const ImageBytes &image, const BandState &band, const FleetOptions &options)
{
    m_image = image;
    m_band = band;
    // One keeping sink for the whole run, wrapped around m_sink, so the same image sent to every
    // radio is kept once.
    m_keeping.emplace(m_sink, band.FreqBand);
    FleetTally tally(options.verify);
    for (int number = 1; !ending(); ++number) {
        const Arrival arrival = awaitRadio(number, options);
        if (arrival == Arrival::RunEnds)
            break;
        // A radio that arrived Failed is recorded with the failed question's message and is never
        // written.
        const FleetRadioResult result = arrival == Arrival::Ready ? program(number, options) : failed(number, false);
        tally.add(result);
        m_observer.radioDone(result);
        // After abort() the port is closed, so there is no removal to wait for.
        if (options.handsFree && !m_aborted)
            waitForRemoval(number);
    }
    return tally;
}
