#pragma once

#include "PortCatalog.h"

// A catalog of serial ports that holds whatever the test puts in it: cables
// plugged in and pulled at will.
class FakePortCatalog : public PortCatalog
{
public:
    QList<SerialPortEntry> found;

    QList<SerialPortEntry> ports() const override { return found; }
};
