/*
 * Builds the one-line text shown for a serial port from the catalog's description, manufacturer
 * and device.
 */
#include "PortDisplayText.h"

#include "SerialPortEntry.h"

#include <QDir>

QString PortProductText(const SerialPortEntry &entry)
{
    // The system's texts may carry line breaks, tabs and runs of blanks.
    const QString description = entry.description.simplified();
    const QString manufacturer = entry.manufacturer.simplified();
    // For example, description "Serial Bridge" with manufacturer "bridge" shows only the
    // description, because the case-blind match finds the manufacturer already named.
    if (manufacturer.isEmpty() || description.contains(manufacturer, Qt::CaseInsensitive))
        return description;
    if (description.isEmpty())
        return manufacturer;
    return description + QStringLiteral(", ") + manufacturer;
}

QString PortDisplayText(const SerialPortEntry &entry)
{
    const QString device = QDir::toNativeSeparators(entry.device);
    const QString product = PortProductText(entry);
    return product.isEmpty() ? device : QStringLiteral("%1 (%2)").arg(product, device);
}
