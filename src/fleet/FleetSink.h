#pragma once

#include "ForwardingSink.h"

#include <QString>

// The exchanges of a fleet run report here: the cable question is answered
// already, and each message is kept as the radio's result and passed on to
// the program. While quiet (asking the line whether a radio is there) the
// messages and the progress stay here.
class FleetSink : public ForwardingSink
{
public:
    using ForwardingSink::ForwardingSink;

    void setQuiet(bool quiet) { m_quiet = quiet; }

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override;
    bool confirmCable(const QString &) override { return true; }
    void message(const TransferMessage &message) override;
    void prepareProgress(const QString &title) override;
    void showProgress(const QString &title) override;
    void setProgress(int bar) override;
    void closeProgress() override;

    QString lastMessage() const { return m_lastMessage; }
    bool portFailed() const { return m_portFailed; }

private:
    QString m_lastMessage;
    bool m_portFailed = false;
    bool m_quiet = false;
};
