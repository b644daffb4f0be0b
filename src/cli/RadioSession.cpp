#include "RadioSession.h"

#include "ExitStatus.h"
#include "PortDevice.h"
#include "RadioExchange.h"
#include "RadioPort.h"
#include "ReceiveExchange.h"
#include "SendExchange.h"
#include "modRegistry.h"

namespace {

// The stored port and band, as the window program starts with them.
modPublics StartingState(const PortChoice &port)
{
    modPublics pub;
    LoadSettings(pub);
    SetBandVariables(pub.Band, pub.Band.FreqBand);
    if (!port.portText.isEmpty())
        pub.ComPortText = port.portText;
    else if (!port.device.isEmpty())
        pub.ComPortText = QStringLiteral("1"); // the link leads every number to the device
    return pub;
}

} // namespace

RadioSession::RadioSession(Console &console, const PortChoice &port)
    : m_pub(StartingState(port)), m_link(port.device),
      m_sink(console, port.device),
      m_interrupt([this] {
          CloseRadioPort(m_link);
          // The wait under way ends at once.
          m_pub.TimedOut = true;
      })
{
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    QObject::connect(&m_timer1, &QTimer::timeout, &m_timer1, [this] { m_pub.TimedOut = true; });
}

TransferOutcome RadioSession::send(const ImageBytes &image)
{
    m_pub.RadioImage = image;
    return run(SendExchange);
}

TransferOutcome RadioSession::receive()
{
    return run(ReceiveExchange);
}

TransferOutcome RadioSession::receiveForCheck()
{
    return run(ReceiveExchange, false);
}

TransferOutcome RadioSession::run(TransferOutcome (*exchange)(RadioExchange &), bool storesBand)
{
    if (InterruptWatch::interrupted())
        return TransferOutcome::Declined;
    RadioExchange radio{m_pub, m_link, m_timer1, m_sink, storesBand};
    const TransferOutcome outcome = exchange(radio);
    m_timer1.stop();
    return outcome;
}

int ExitStatusOf(TransferOutcome outcome)
{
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
    return ExitStatus::RadioFault;
}
