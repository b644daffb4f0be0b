#pragma once

#include <QString>

#include <optional>

// One serial port the system offers now, as a person would recognise it.
struct SerialPortEntry
{
    QString device; // the system location: "/dev/ttyUSB0", "COM11"
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId; // USB adapters only
    std::optional<quint16> productId;

    bool isUsb() const { return vendorId.has_value() && productId.has_value(); }
    bool operator==(const SerialPortEntry &) const = default;
};
