#pragma once

#include <QSerialPort>
#include <QString>

#include <optional>

struct LineSettings
{
    qint32 baudRate;
    QSerialPort::Parity parity;
    QSerialPort::DataBits dataBits;
    QSerialPort::StopBits stopBits;
};

// Reads settings written as "baud,parity,data bits,stop bits", e.g.
// "9600,N,8,1" (parity N, E, O, M or S; 5 to 8 data bits; 1, 1.5 or 2 stop
// bits). None when the text is not of that shape.
std::optional<LineSettings> ParseLineSettings(const QString &text);
