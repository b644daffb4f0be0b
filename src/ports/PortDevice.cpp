#include "PortDevice.h"

#include "modRegistry.h"

QString SerialDeviceForPort(const QString &portText)
{
    bool isNumber = false;
    const int port = portText.trimmed().toInt(&isNumber);
    if (!isNumber || port < 1 || port > 8)
        return QString();

    const QString override =
        modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Device%1").arg(port), QString());
    if (!override.isEmpty())
        return override;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
#endif
}
