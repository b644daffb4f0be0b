/*
 * Lists the serial ports the system reports now as SerialPortEntry values, with device, texts and
 * any USB ids, USB adapters first, through one process-wide catalog.
 */
#include "PortCatalog.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace {

class SystemPortCatalog : public PortCatalog
{
public:
    QList<SerialPortEntry> ports() const override
    {
        QList<SerialPortEntry> entries;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
            // "COM11", as the technician knows it and QSerialPort opens it.
            const QString device = info.portName();
#else
            const QString device = info.systemLocation();
#endif
            SerialPortEntry entry{device, info.description(), info.manufacturer(), info.serialNumber(),
                                  std::nullopt, std::nullopt};
            if (info.hasVendorIdentifier())
                entry.vendorId = info.vendorIdentifier();
            if (info.hasProductIdentifier())
                entry.productId = info.productIdentifier();
            entries.append(entry);
        }
        // Entries with both USB ids move to the front and each group keeps the system's order, so
        // [A, usbB, C, usbD] becomes [usbB, usbD, A, C].
        std::stable_partition(entries.begin(), entries.end(),
                              [](const SerialPortEntry &entry) { return entry.isUsb(); });
        return entries;
    }
};

} // namespace

PortCatalog &portCatalog()
{
    // Made on the first call and kept for the program's life, so every caller shares one object.
    static SystemPortCatalog catalog;
    return catalog;
}
