#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class PortCatalog;
struct SerialPortEntry;

// The port a radio command uses: a port number as the window program names
// it, or a device of its own.
struct PortChoice
{
    QString portText; // "1" to "8"; empty: the stored port
    QString device;   // empty: the device of the port number
};

struct PortChoiceResult
{
    std::optional<PortChoice> choice;
    int status = 0;       // the exit status when there is no choice
    QStringList messages; // why, and what was found
};

// From --port N and --device PATH (or "auto": the one USB serial adapter of
// the catalog). Refuses both together and a port number off 1 to 8 as wrong
// use, and "auto" with no or several adapters as a port that cannot open,
// listing every port found.
PortChoiceResult ChoosePort(const QString &portOption, const QString &deviceOption, const PortCatalog &catalog);

// One port of the catalog on a line: device, description, maker, USB ids.
QString PortEntryLine(const SerialPortEntry &entry);
