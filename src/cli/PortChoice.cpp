/*
 * Turns --port and --device into a PortChoice, or into a refusal with its exit status and
 * messages. --port takes a numbered port from 1 to 8. --device takes a path, or "auto", which
 * picks the only USB serial adapter the catalog lists. Giving neither option is not a refusal: the
 * result is an empty PortChoice with Done.
 */
#include "PortChoice.h"

#include "ExitStatus.h"
#include "PortCatalog.h"

namespace {

const QString AutoDevice = QStringLiteral("auto");

// A refusal carries no choice, only the status and the lines to print.
PortChoiceResult Refusal(int status, const QStringList &messages)
{
    return {std::nullopt, status, messages};
}

QString Hex4(quint16 value)
{
    // Four lowercase hex digits, zero-filled: 1027 gives "0403".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

PortChoiceResult OneUsbAdapter(const PortCatalog &catalog)
{
    const QList<SerialPortEntry> ports = catalog.ports();
    QList<SerialPortEntry> adapters;
    for (const SerialPortEntry &entry : ports) {
        if (entry.isUsb())
            adapters << entry;
    }
    // With exactly one USB adapter, its device path is chosen. None or several is a refusal that
    // lists every port, USB or not, so the user can name one.
    if (adapters.size() == 1)
        return {PortChoice{QString(), adapters.front().device}, ExitStatus::Done, {}};

    QStringList messages{adapters.isEmpty() ? QStringLiteral("--device auto: no USB serial adapter found.")
                                            : QStringLiteral("--device auto: %1 USB serial adapters found; "
                                                             "name one with --device PATH.")
                                                  .arg(adapters.size())};
    if (ports.isEmpty())
        messages << QStringLiteral("No serial ports found.");
    for (const SerialPortEntry &entry : ports)
        messages << QStringLiteral("  ") + PortEntryLine(entry);
    return Refusal(ExitStatus::PortNotOpened, messages);
}

} // namespace

PortChoiceResult ChoosePort(const QString &portOption, const QString &deviceOption, const PortCatalog &catalog)
{
    // isNull, not isEmpty: an option given with an empty value still counts as given.
    if (!portOption.isNull() && !deviceOption.isNull())
        return Refusal(ExitStatus::WrongUse, {QStringLiteral("Give either --port or --device, not both.")});
    if (!portOption.isNull()) {
        bool isNumber = false;
        const int port = portOption.toInt(&isNumber);
        // "0", "9" and "two" are refused; "03" passes and is stored as "3".
        if (!isNumber || port < 1 || port > 8)
            return Refusal(ExitStatus::WrongUse,
                           {QStringLiteral("--port takes a number from 1 to 8, not \"%1\".").arg(portOption)});
        return {PortChoice{QString::number(port), QString()}, ExitStatus::Done, {}};
    }
    // auto is tested before the path case, so "auto" is never taken as a device path.
    if (deviceOption == AutoDevice)
        return OneUsbAdapter(catalog);
    if (!deviceOption.isNull()) {
        if (deviceOption.isEmpty())
            return Refusal(ExitStatus::WrongUse, {QStringLiteral("--device takes a device path or \"auto\".")});
        return {PortChoice{QString(), deviceOption}, ExitStatus::Done, {}};
    }
    return {PortChoice{}, ExitStatus::Done, {}};
}

QString PortEntryLine(const SerialPortEntry &entry)
{
    QStringList fields{entry.device};
    // Description and manufacturer are each added only when not empty, and the fields are joined
    // by two spaces.
    for (const QString &text : {entry.description, entry.manufacturer}) {
        if (!text.isEmpty())
            fields << text;
    }
    if (!entry.serialNumber.isEmpty())
        fields << QStringLiteral("serial %1").arg(entry.serialNumber);
    // A USB entry ends in vendor:product as four hex digits each, such as "USB 0403:6001"; any
    // other entry ends in "not USB".
    fields << (entry.isUsb() ? QStringLiteral("USB %1:%2").arg(Hex4(*entry.vendorId), Hex4(*entry.productId))
                             : QStringLiteral("not USB"));
    return fields.join(QStringLiteral("  "));
}
