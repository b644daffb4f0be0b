#pragma once

#include <QSerialPort>
#include <QStringList>

class PortAdvice;
class PortCatalog;
struct PortOpenFacts;

// Why a port did not open and what to do about it, in plain lines: the
// device the port stands for, the cause, and the fix. Where the fix is to
// choose another port or device, the program's own advice says where.
QStringList DiagnosePortOpenFailure(const PortOpenFacts &facts, const PortAdvice &advice);

// The same for the port text and the error of the failed open, from what
// this computer reports now.
QStringList DescribePortOpenFailure(const QString &portText, QSerialPort::SerialPortError error,
                                    const PortCatalog &catalog, const PortAdvice &advice);
// The same for a device named directly, without a port number.
QStringList DescribeDeviceOpenFailure(const QString &device, QSerialPort::SerialPortError error,
                                      const PortCatalog &catalog, const PortAdvice &advice);
