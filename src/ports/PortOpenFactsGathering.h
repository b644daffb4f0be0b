#pragma once

#include "PortOpenFacts.h"

class PortCatalog;

// Gathers what this computer reports now about a device (the one the port
// text stands for, or one named directly with an empty port text) and the
// error its open gave.
PortOpenFacts GatherPortOpenFacts(const QString &portText, const QString &device, QSerialPort::SerialPortError error,
                                  const PortCatalog &catalog);
