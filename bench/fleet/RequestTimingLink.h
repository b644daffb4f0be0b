#pragma once

#include "ScheduleClock.h"
#include "SerialLink.h"

#include <optional>

// Passes every operation on to the real link, and notes when the last
// Receive exchange wrote its request: the moment a radio was asked.
class RequestTimingLink : public SerialLink
{
public:
    RequestTimingLink(SerialLink &link, const ScheduleClock &clock) : m_link(link), m_clock(clock) {}

    // The last Receive request written; none before the first.
    std::optional<Moment> lastReceiveRequest() const { return m_lastReceiveRequest; }

    bool setPortNumber(int port) override { return m_link.setPortNumber(port); }
    bool setSettings(const QString &settings) override { return m_link.setSettings(settings); }
    bool open() override;
    QSerialPort::SerialPortError openError() const override { return m_link.openError(); }
    bool isOpen() const override { return m_link.isOpen(); }
    void close() override { m_link.close(); }
    void setReadLength(int bytes) override { m_link.setReadLength(bytes); }
    void discardInput() override { m_link.discardInput(); }
    void write(const QByteArray &bytes) override;
    int pendingCount() const override { return m_link.pendingCount(); }
    QByteArray read() override { return m_link.read(); }
    bool hasFailed() const override { return m_link.hasFailed(); }
    void expectBurst(int count) override { m_link.expectBurst(count); }

private:
    SerialLink &m_link;
    const ScheduleClock &m_clock;
    bool m_opened = false; // nothing written since the port opened
    std::optional<Moment> m_lastReceiveRequest;
};
