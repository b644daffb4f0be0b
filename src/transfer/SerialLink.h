#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// The serial port to the radio's programming cable: exactly the operations
// the transfers use. Bytes cross as raw octets both ways.
class SerialLink
{
public:
    virtual ~SerialLink() = default;

    // Selects the numbered port (1 = first) for the next open; false when the
    // number leads to no device.
    virtual bool setPortNumber(int port) = 0;
    // Line settings written as "9600,N,8,1"; false when they cannot apply.
    virtual bool setSettings(const QString &settings) = 0;
    virtual bool open() = 0;
    // Why the last open failed, so that the user can be told; NoError when
    // it did not fail or the link cannot say.
    virtual QSerialPort::SerialPortError openError() const { return QSerialPort::NoError; }
    virtual bool isOpen() const = 0;
    // Closing a closed port does nothing.
    virtual void close() = 0;
    // How many bytes one read takes at most; 0 takes all that are pending.
    virtual void setReadLength(int bytes) = 0;
    // Drops every byte received and not yet read.
    virtual void discardInput() = 0;
    // Sends the bytes at once, in order.
    virtual void write(const QByteArray &bytes) = 0;
    // Received bytes not yet read.
    virtual int pendingCount() const = 0;
    // Takes the oldest received bytes, up to the read length.
    virtual QByteArray read() = 0;
    // Whether a read, write or resource error (a cable pulled, the other end
    // gone) has broken the link since it was opened. Bytes received before
    // the break can still be read.
    virtual bool hasFailed() const = 0;
    // The other end has begun to send `count` bytes back to back. The link
    // may leave them to gather and take them in groups, as the line's speed
    // has them due, rather than wake the program for each byte: none is lost
    // or reordered, and none waits much longer than a group takes on the
    // line. A link that takes each byte as it comes may ignore this.
    virtual void expectBurst(int count) { Q_UNUSED(count) }
};
