#pragma once

#include "PortOpenFacts.h"

class PortCatalog;

// Gathers what this computer reports now about the port text's device and
// the error its open gave.
PortOpenFacts GatherPortOpenFacts(const QString &portText, QSerialPort::SerialPortError error,
                                  const PortCatalog &catalog);
