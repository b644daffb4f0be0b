#pragma once

#include "SerialLink.h"

#include <QSerialPort>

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

private:
    void onError(QSerialPort::SerialPortError error);
    void closeBrokenPort();

    QSerialPort m_port;
    QString m_device;
    // Bytes taken out of the port but not yet read: what a read takes first,
    // and what survives when a broken port is closed.
    QByteArray m_received;
    int m_readLength = 0;
    bool m_failed = false;
    QSerialPort::SerialPortError m_openError = QSerialPort::NoError;
};
