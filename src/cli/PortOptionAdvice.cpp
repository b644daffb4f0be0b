/*
 * Supplies the command line's wording for the advice lines PortAdvice asks for after a port fails
 * to open; each returns fixed text, with the port number put in where one is passed.
 */
#include "PortOptionAdvice.h"

QString PortOptionAdvice::choosePort() const
{
    return QStringLiteral("Name the port with --port N (1 to 8), or the cable's device with --device PATH.");
}

QString PortOptionAdvice::useFoundPort(const QString &port) const
{
    // %1 takes the port text as passed: "3" gives "instead of port 3".
    return QStringLiteral("To use one of them instead of port %1, name it with --device PATH (--device auto "
                          "takes the one USB serial adapter).")
        .arg(port);
}

QString PortOptionAdvice::chooseCableForPort(const QString &port) const
{
    return QStringLiteral("Name the cable's device with --device PATH instead of port %1 (klv480-cli ports lists "
                          "them).")
        .arg(port);
}

QString PortOptionAdvice::nameAnotherDevice() const
{
    return QStringLiteral("Name the cable's device instead (klv480-cli ports lists them).");
}
