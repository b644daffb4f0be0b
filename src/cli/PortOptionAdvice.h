#pragma once

#include "PortAdvice.h"

// The command line's advice after "Error Opening Com Port": another port is
// named with --port, another device with --device.
class PortOptionAdvice : public PortAdvice
{
public:
    QString choosePort() const override;
    QString useFoundPort(const QString &port) const override;
    QString chooseCableForPort(const QString &port) const override;
    QString nameAnotherDevice() const override;
};
