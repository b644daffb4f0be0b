/*
 * Checks how a found serial port is shown to the user and how binding a port to a device is stored
 * in the settings. Each case starts from an emptied temporary settings store, so a binding left by
 * one row cannot leak into the next.
 */
#include "PortDevice.h"
#include "PortDisplayText.h"
#include "SerialPortEntry.h"
#include "TestSettings.h"
#include "modRegistry.h"

#include <QTest>

class TestPortNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init() { ClearSettings(); }
    void displayText_data();
    void displayText();
    void bindingStoresOrRemovesTheKey_data();
    void bindingStoresOrRemovesTheKey();
};

void TestPortNames::displayText_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both") << "/dev/ttyUSB0" << "USB-Serial Controller" << "Prolific"
                          << "USB-Serial Controller, Prolific (/dev/ttyUSB0)";
    // With neither description nor manufacturer, the bare device is shown with no parentheses.
    QTest::newRow("nothing known") << "/dev/ttyS0" << "" << "" << "/dev/ttyS0";
    QTest::newRow("description only") << "COM11" << "USB Serial Port" << "" << "USB Serial Port (COM11)";
    // A description of only blanks counts as absent.
    QTest::newRow("manufacturer only") << "/dev/ttyACM0" << "  " << "FTDI" << "FTDI (/dev/ttyACM0)";
    // The manufacturer is dropped when the description already contains it, compared without
    // regard to case.
    QTest::newRow("manufacturer named already") << "/dev/ttyUSB1" << "FTDI FT232R USB UART" << "ftdi"
                                                << "FTDI FT232R USB UART (/dev/ttyUSB1)";
    // Runs of blanks, tabs and line breaks collapse to one space, and the ends are trimmed.
    QTest::newRow("blanks and breaks") << "/dev/ttyUSB2" << "  CP2102\tUSB to\nUART  " << " Silicon Labs "
                                       << "CP2102 USB to UART, Silicon Labs (/dev/ttyUSB2)";
    QTest::newRow("non-ASCII and spaces in the device")
        << "/dev/serial/by-id/usb-Kabel Müller-if00" << "Câble série" << "Müller GmbH"
        << "Câble série, Müller GmbH (/dev/serial/by-id/usb-Kabel Müller-if00)";
}

void TestPortNames::displayText()
{
    QFETCH(QString, device);
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(QString, shown);
    const SerialPortEntry entry{device, description, manufacturer, QString(), std::nullopt, std::nullopt};
    QCOMPARE(PortDisplayText(entry), shown);
}

void TestPortNames::bindingStoresOrRemovesTheKey_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("stored"); // at ComPort/Device3, "(none)" when absent
    QTest::newRow("another device") << "/dev/ttyACM0" << "/dev/ttyACM0";
    QTest::newRow("with spaces and non-ASCII") << "/dev/serial/by-id/Kabel Ü" << "/dev/serial/by-id/Kabel Ü";
    // Binding a port to its default device removes the key instead of storing the default.
    QTest::newRow("the default") << DefaultDeviceForPort(3) << "(none)";
    QTest::newRow("nothing") << "" << "(none)";
}

void TestPortNames::bindingStoresOrRemovesTheKey()
{
    QFETCH(QString, device);
    QFETCH(QString, stored);
    // An earlier value is stored first so that removing the key can be told apart from never
    // writing it.
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device3"), QStringLiteral("/dev/old"));

    BindPortToDevice(3, device);

    QCOMPARE(modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Device3"), QStringLiteral("(none)")),
             stored);
    // Reading back gives the bound device, or the port's default when the device was empty.
    QCOMPARE(SerialDeviceForPort(QStringLiteral("3")), device.isEmpty() ? DefaultDeviceForPort(3) : device);
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
