#pragma once

#include <QString>

// The port numbers the program offers.
constexpr int FirstPortNumber = 1;
constexpr int LastPortNumber = 8;

// The device port n stands for when no settings key names another: "COMn"
// on Windows; elsewhere the n-th USB serial adapter, /dev/ttyUSB(n-1), the
// device a USB programming cable brings.
QString DefaultDeviceForPort(int port);

// The serial device a port number leads to: the settings key "ComPort" /
// "Device<n>" when present, else the default device. Empty when the text is
// no whole number from 1 to 8.
QString SerialDeviceForPort(const QString &portText);

// Makes port n lead to the device: writes "ComPort" / "Device<n>", or
// removes that key when the device is the port's default.
void BindPortToDevice(int port, const QString &device);
