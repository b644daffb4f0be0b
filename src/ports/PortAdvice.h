#pragma once

#include <QString>

// The advice that ends a diagnosis of a port that did not open: where to
// choose another port or device. It names one program's menu or options, so
// each program that shows the diagnosis hands in its own.
class PortAdvice
{
public:
    virtual ~PortAdvice() = default;

    // The port text names no port.
    virtual QString choosePort() const = 0;
    // Port `port`'s device is not there, and the serial ports found now are
    // listed before this line.
    virtual QString useFoundPort(const QString &port) const = 0;
    // Port `port` stands for something that is no serial line.
    virtual QString chooseCableForPort(const QString &port) const = 0;
    // A device named directly, without a port number, is not there or is no
    // serial line.
    virtual QString nameAnotherDevice() const = 0;
};
