/*
 * Remembers each message as the last one, whether quiet or not, and flags a port that does not
 * open for the run. While quiet, messages and every progress call stop here instead of being
 * passed on.
 */
#include "FleetSink.h"

void FleetSink::portOpenFailed(const QString &portText, QSerialPort::SerialPortError error)
{
    m_portFailed = true;
    // This fixed text replaces any earlier message and is passed on even while quiet.
    m_lastMessage = QStringLiteral("Error Opening Com Port");
    ForwardingSink::portOpenFailed(portText, error);
}

void FleetSink::message(const TransferMessage &message)
{
    m_lastMessage = message.text;
    if (!m_quiet)
        ForwardingSink::message(message);
}

void FleetSink::prepareProgress(const QString &title)
{
    if (!m_quiet)
        ForwardingSink::prepareProgress(title);
}

void FleetSink::showProgress(const QString &title)
{
    if (!m_quiet)
        ForwardingSink::showProgress(title);
}

void FleetSink::setProgress(int bar)
{
    if (!m_quiet)
        ForwardingSink::setProgress(bar);
}

void FleetSink::closeProgress()
{
    if (!m_quiet)
        ForwardingSink::closeProgress();
}
