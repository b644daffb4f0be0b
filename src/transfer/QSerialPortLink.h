#pragma once

#include "SerialLink.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTimer>

// The serial link on a real serial device through QSerialPort. A port number
// leads to a device as SerialDeviceForPort says. No flow control, and no
// modem-control line is touched. While the radio's bytes stream in, the line
// reports them in bursts of a few bytes, so that a wait for each byte does
// not wake the program for each.
class QSerialPortLink : public SerialLink
{
public:
    QSerialPortLink();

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
    void awaitBytes(int count) override;
    QByteArray read() override;
    bool hasFailed() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    void closeBrokenPort();
    // Moves every byte received into m_received and notes when they came.
    void fetch();
    void setWakeThreshold(int bytes);

    QSerialPort m_port;
    // Bytes taken out of the port but not yet read: what a read takes first,
    // and what survives when a broken port is closed.
    QByteArray m_received;
    int m_readLength = 0;
    bool m_failed = false;
    QSerialPort::SerialPortError m_openError = QSerialPort::NoError;

    // How long one byte takes on the line, start and stop bits included.
    qint64 m_byteTimeNs = 0;
    // Bytes that came close together, the last of them m_lastArrival ago.
    int m_streamBytes = 0;
    QElapsedTimer m_lastArrival;
    // How many bytes the line gathers before it reports input.
    int m_wakeThreshold = 1;
    // Ends the gathering when the stream stops short of the threshold.
    QTimer m_gatherEnd;
};
