#include "FleetSink.h"

void FleetSink::portOpenFailed(const QString &portText, QSerialPort::SerialPortError error)
{
    m_portFailed = true;
    m_lastMessage = QStringLiteral("Error Opening Com Port");
    ForwardingSink::portOpenFailed(portText, error);
}
