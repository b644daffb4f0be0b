/*
 * Lists, for the ports command, every serial port the system's catalog finds. Then it lists each
 * port number from 1 to 8 with the device that number leads to, and marks the port stored in the
 * settings. It ends with Done in every case.
 */
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "ExitStatus.h"
#include "PortCatalog.h"
#include "PortChoice.h"
#include "PortDevice.h"
#include "modPublics.h"
#include "modRegistry.h"

int RunPorts(CommandRun &run)
{
    Console &console = run.console;
    const QList<SerialPortEntry> ports = portCatalog().ports();
    console.out(QStringLiteral("Serial ports found:"));
    if (ports.isEmpty())
        console.out(QStringLiteral("  none"));
    for (const SerialPortEntry &entry : ports)
        console.out(QStringLiteral("  ") + PortEntryLine(entry));

    modPublics pub;
    LoadSettings(pub);
    console.out(QString());
    console.out(QStringLiteral("Port numbers:"));
    for (int port = 1; port <= 8; ++port) {
        const QString number = QString::number(port);
        // The stored text is trimmed before the comparison, so a stored " 3" still marks port 3;
        // at most one number matches.
        console.out(QStringLiteral("  %1  %2%3")
                        .arg(number, SerialDeviceForPort(number),
                             pub.ComPortText.trimmed() == number ? QStringLiteral("  (the stored port)") : QString()));
    }
    return ExitStatus::Done;
}
