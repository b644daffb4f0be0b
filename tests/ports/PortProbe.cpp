// Opens a device as port 1 the way the program does and, when it does not
// open, prints "Error Opening Com Port" and the lines that explain why: what
// a user meets, run as that user.
#include "MarkedPortAdvice.h"
#include "PortCatalog.h"
#include "PortOpenDiagnosis.h"
#include "modRegistry.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Settings of its own, wherever the user's home is.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    if (argc != 2 || !config.isValid())
        return 2;
    const QString device = QString::fromLocal8Bit(argv[1]);
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device1"), device);

    QSerialPort port(device);
    if (port.open(QIODevice::ReadWrite)) {
        std::puts("opened");
        return 0;
    }
    std::puts("Error Opening Com Port");
    for (const QString &line : DescribePortOpenFailure(QStringLiteral("1"), port.error(), portCatalog(), MarkedPortAdvice()))
        std::puts(qPrintable(line));
    return 1;
}
