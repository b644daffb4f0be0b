#pragma once

#include "ForwardingSink.h"

#include <QString>

// The exchanges of a fleet run report here: the cable question is answered
// already, a message is kept as the radio's result instead of being shown,
// and the progress and a port that does not open go on to the program.
class FleetSink : public ForwardingSink
{
public:
    using ForwardingSink::ForwardingSink;

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override;
    bool confirmCable(const QString &) override { return true; }
    void message(const TransferMessage &message) override { m_lastMessage = message.text; }

    QString lastMessage() const { return m_lastMessage; }
    bool portFailed() const { return m_portFailed; }

private:
    QString m_lastMessage;
    bool m_portFailed = false;
};
