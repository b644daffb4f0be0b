#pragma once

#include "PortAdvice.h"

// The window program's advice after "Error Opening Com Port": ports and
// their devices are chosen in Transfer > Comm Port.
class PortMenuAdvice : public PortAdvice
{
public:
    QString choosePort() const override;
    QString useFoundPort(const QString &port) const override;
    QString chooseCableForPort(const QString &port) const override;
    QString nameAnotherDevice() const override;
};
