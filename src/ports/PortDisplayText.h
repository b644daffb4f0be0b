#pragma once

#include <QString>

struct SerialPortEntry;

// A port as a person recognises it: "USB-Serial Controller, Prolific
// (/dev/ttyUSB0)". Description and manufacturer are shown as far as they
// are known, on one line, the manufacturer left out where the description
// names it already; a port known by nothing else shows its device alone.
QString PortDisplayText(const SerialPortEntry &entry);

// What the port is, without its device: "USB-Serial Controller, Prolific";
// empty when the system says nothing about it.
QString PortProductText(const SerialPortEntry &entry);
