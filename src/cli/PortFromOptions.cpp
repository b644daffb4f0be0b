/*
 * Turns --port and --device into a PortChoice through ChoosePort and the system's port catalog,
 * passes each message it gives to standard error and its status to the caller, and resolves a
 * choice to the serial device path it leads to.
 */
#include "PortFromOptions.h"

#include "CommandRun.h"
#include "Console.h"
#include "PortCatalog.h"
#include "PortDevice.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QCommandLineParser>

namespace {

// A null text for an option not given, so that "--device ''" still counts.
QString ValueIfSet(const QCommandLineParser &parser, const QString &name)
{
    return parser.isSet(name) ? parser.value(name) : QString();
}

} // namespace

std::optional<PortChoice> PortFromOptions(CommandRun &run, int &status)
{
    QString device = ValueIfSet(run.parser, QStringLiteral("device"));
    // A --device given with no text is made empty but not null, so ChoosePort can tell it from a
    // --device not given at all.
    if (run.parser.isSet(QStringLiteral("device")) && device.isNull())
        device = QStringLiteral("");
    const PortChoiceResult result =
        ChoosePort(ValueIfSet(run.parser, QStringLiteral("port")), device, portCatalog());
    for (const QString &message : result.messages)
        run.console.err(message);
    status = result.status;
    return result.choice;
}

QString DeviceOfChoice(const PortChoice &choice)
{
    if (!choice.device.isEmpty())
        return choice.device;
    if (!choice.portText.isEmpty())
        return SerialDeviceForPort(choice.portText);
    // With neither a device nor a port number, the port number stored in the settings decides,
    // loaded afresh on each call.
    modPublics pub;
    LoadSettings(pub);
    return SerialDeviceForPort(pub.ComPortText);
}
