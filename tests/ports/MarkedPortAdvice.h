#pragma once

#include "PortAdvice.h"

// Advice whose lines show which case of the diagnosis asked for them.
class MarkedPortAdvice : public PortAdvice
{
public:
    QString choosePort() const override { return QStringLiteral("[choose a port]"); }
    QString useFoundPort(const QString &port) const override
    {
        return QStringLiteral("[use a port found for port %1]").arg(port);
    }
    QString chooseCableForPort(const QString &port) const override
    {
        return QStringLiteral("[choose the cable for port %1]").arg(port);
    }
    QString nameAnotherDevice() const override { return QStringLiteral("[name another device]"); }
};
