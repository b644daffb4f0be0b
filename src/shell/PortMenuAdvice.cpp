/*
 * Supplies the fixed advice sentences shown after a port fails to open. Each points to Transfer >
 * Comm Port, and two of them insert the port text.
 */
#include "PortMenuAdvice.h"

QString PortMenuAdvice::choosePort() const
{
    return QStringLiteral("Choose the port in Transfer > Comm Port.");
}

QString PortMenuAdvice::useFoundPort(const QString &port) const
{
    return QStringLiteral("To use one of them, choose it for port %1 in Transfer > Comm Port.").arg(port);
}

QString PortMenuAdvice::chooseCableForPort(const QString &port) const
{
    return QStringLiteral("Choose the cable's device for port %1 in Transfer > Comm Port.").arg(port);
}

QString PortMenuAdvice::nameAnotherDevice() const
{
    return QStringLiteral("Choose the cable's device in Transfer > Comm Port.");
}
