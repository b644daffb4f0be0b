/*
 * Maps the program's port numbers to serial devices, and lets a stored setting override the
 * platform default for each port.
 */
#include "PortDevice.h"

#include "modRegistry.h"

namespace {
const QString Section = QStringLiteral("ComPort");

QString DeviceKey(int port)
{
    return QStringLiteral("Device%1").arg(port);
}
} // namespace

QString DefaultDeviceForPort(int port)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    // Port 1 leads to /dev/ttyUSB0, because these devices count from 0.
    return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
#endif
}

QString SerialDeviceForPort(const QString &portText)
{
    bool isNumber = false;
    const int port = portText.trimmed().toInt(&isNumber);
    if (!isNumber || port < FirstPortNumber || port > LastPortNumber)
        return QString();

    const QString override = modRegistry::GetSetting(Section, DeviceKey(port), QString());
    return override.isEmpty() ? DefaultDeviceForPort(port) : override;
}

void BindPortToDevice(int port, const QString &device)
{
    // Removing the key for the default device, and also for an empty one, makes
    // SerialDeviceForPort fall back to the default.
    if (device.isEmpty() || device == DefaultDeviceForPort(port))
        modRegistry::RemoveSetting(Section, DeviceKey(port));
    else
        modRegistry::SaveSetting(Section, DeviceKey(port), device);
}
