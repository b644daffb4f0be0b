#pragma once

#include "SerialPortEntry.h"

#include <QList>

// The serial ports found now, USB adapters first. Behind an interface so
// that tests can offer any list of ports.
class PortCatalog
{
public:
    virtual ~PortCatalog() = default;
    virtual QList<SerialPortEntry> ports() const = 0;
};

// The system's own catalog.
PortCatalog &portCatalog();
