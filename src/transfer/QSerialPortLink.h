#pragma once

#include "SerialLink.h"

#include <QElapsedTimer>
#include <QList>
#include <QSerialPort>
#include <QTimer>

#include <chrono>

// The serial link on a real serial device through QSerialPort. A port number
// leads to a device as SerialDeviceForPort says, unless the link was made
// for one device, which every port number then leads to. No flow control,
// and no modem-control line is touched.
class QSerialPortLink : public SerialLink
{
public:
    explicit QSerialPortLink(const QString &device = QString());

    bool setPortNumber(int port) override;
    bool setSettings(const QString &settings) override;
    bool open() override;
    QSerialPort::SerialPortError openError() const override;
    bool isOpen() const override;
    void close() override;
    void setReadLength(int bytes) override;
    void discardInput() override;
    void write(const QByteArray &bytes) override;
    int pendingCount() const override;
    QByteArray read() override;
    bool hasFailed() const override;
    void expectBurst(int count) override;

private:
    void onError(QSerialPort::SerialPortError error);
    void closeBrokenPort();
    void holdUntilNextLook();
    void look();
    void onReadyRead();
    void endBurst();

    QSerialPort m_port;
    QString m_device;
    // Bytes taken out of the port but not yet read: what a read takes first,
    // and what survives when a broken port is closed.
    QByteArray m_received;
    int m_readLength = 0;
    bool m_failed = false;
    // A burst: while holding, received bytes wait on the line until the next
    // look, so that the program wakes once for a group of them.
    QElapsedTimer m_burstClock;
    QList<std::chrono::nanoseconds> m_looks;
    QTimer m_lookTimer;
    bool m_holding = false;
    QSerialPort::SerialPortError m_openError = QSerialPort::NoError;
};
