#pragma once

#include <QString>

// The serial device a port number leads to. On Windows port n is "COMn".
// Elsewhere port n is the n-th USB serial adapter, /dev/ttyUSB(n-1), the
// device a USB programming cable brings; the settings key "ComPort" /
// "Device<n>" names another device for that number and wins when present.
// Empty when the text is no whole number from 1 to 8.
QString SerialDeviceForPort(const QString &portText);
