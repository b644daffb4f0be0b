/*
 * Wraps a radio exchange for a command. The constructor loads the stored settings and band into
 * m_pub and sets the port text, then ties a link, a sink, a 1 ms timer and a Ctrl+C watch
 * together. send and the two receives each build a RadioExchange over these shared members, run
 * it, stop the timer, and report a failed history write without failing the command. ExitStatusOf
 * maps an outcome to a process exit status, and an interrupt outranks any outcome.
 */
#include "RadioSession.h"

#include "Console.h"
#include "ExitStatus.h"
#include "PortDevice.h"
#include "RadioExchange.h"
#include "RadioPort.h"
#include "ReceiveExchange.h"
#include "RadioHistory.h"
#include "SendWithHistory.h"
#include "modRegistry.h"

namespace {

// The stored port and band, as the window program starts with them.
modPublics StartingState(const PortChoice &port)
{
    modPublics pub;
    LoadSettings(pub);
    SetBandVariables(pub.Band, pub.Band.FreqBand);
    pub.ComPortText = ExchangePortText(port);
    return pub;
}

} // namespace

QString ExchangePortText(const PortChoice &port)
{
    if (!port.portText.isEmpty())
        return port.portText;
    if (!port.device.isEmpty())
        return QStringLiteral("1"); // the link leads every number to the device
    modPublics stored;
    LoadSettings(stored);
    return stored.ComPortText;
}

RadioSession::RadioSession(Console &console, const PortChoice &port)
    : m_console(console), m_pub(StartingState(port)), m_link(port.device),
      m_sink(console, port.device),
      m_interrupt([this] {
          CloseRadioPort(m_link);
          // The wait under way ends at once.
          m_pub.TimedOut = true;
      })
{
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    // Each tick of the timer sets TimedOut, the same flag the interrupt sets to end the wait under
    // way.
    QObject::connect(&m_timer1, &QTimer::timeout, &m_timer1, [this] { m_pub.TimedOut = true; });
}

TransferOutcome RadioSession::send(const ImageBytes &image, int band, bool keepOldSetup)
{
    // A Ctrl+C before the exchange starts means nothing is sent.
    if (InterruptWatch::interrupted())
        return TransferOutcome::Declined;
    m_pub.RadioImage = image;
    RadioExchange radio{m_pub, m_link, m_timer1, m_sink};
    const HistorySend sent = SendWithHistory(radio, band, keepOldSetup);
    // The timer is stopped after every exchange, so no stray tick sets TimedOut for the next one
    // on this session.
    m_timer1.stop();
    tellHistoryFault(sent.historyError);
    return sent.outcome;
}

TransferOutcome RadioSession::receive()
{
    return run(true);
}

TransferOutcome RadioSession::receiveForCheck()
{
    return run(false);
}

TransferOutcome RadioSession::run(bool storesBand)
{
    if (InterruptWatch::interrupted())
        return TransferOutcome::Declined;
    RadioExchange radio{m_pub, m_link, m_timer1, m_sink, storesBand};
    const TransferOutcome outcome = ReceiveExchange(radio);
    m_timer1.stop();
    // Only a completed read is kept in the history, under the band the exchange left in m_pub.
    if (outcome == TransferOutcome::Done)
        tellHistoryFault(KeepInHistory(HistoryKind::Received, m_pub.RadioImage, m_pub.Band.FreqBand).error);
    return outcome;
}

void RadioSession::tellHistoryFault(const QString &error)
{
    if (!error.isEmpty())
        m_console.err(QStringLiteral("The radio's setup could not be kept in the history: %1").arg(error));
}

int ExitStatusOf(TransferOutcome outcome)
{
    // Checked first, so an exchange broken off by Ctrl+C reads as Interrupted whatever outcome it
    // reported.
    if (InterruptWatch::interrupted())
        return ExitStatus::Interrupted;
    switch (outcome) {
    case TransferOutcome::Done:
        return ExitStatus::Done;
    case TransferOutcome::Declined:
        return ExitStatus::WrongUse;
    case TransferOutcome::PortNotOpened:
        return ExitStatus::PortNotOpened;
    case TransferOutcome::RadioFault:
        return ExitStatus::RadioFault;
    case TransferOutcome::ChecksumError:
        return ExitStatus::ChecksumError;
    }
    // Reached only for a value outside the listed cases, which is taken as a radio fault.
    return ExitStatus::RadioFault;
}
