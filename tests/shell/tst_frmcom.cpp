/*
 * Tests the Com Port window: a fixed list of port numbers 1 to 8, a device list fed by a
 * PortCatalog, and a label showing the device the selected number resolves to. open shows the
 * window through the shell with a Trial in place of the port trial and a catalog. Settings under
 * ComPort are read back to see what was stored. Ok stores the number, and any non-default device
 * binding, before trying the port; it closes on success and stays open on failure. Cancel closes
 * and stores nothing. The device list follows the catalog while the window is open.
 */
#include "ChildForm.h"
#include "FakePortCatalog.h"
#include "PortDevice.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "frmCom.h"
#include "modRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

// Lets SerialPortEntry lists travel through QTest data columns.
Q_DECLARE_METATYPE(SerialPortEntry)

namespace {

// An inert child used only to occupy another window name.
class Placeholder : public ChildForm
{
public:
    void load() override {}
};

// "(none)" comes back when nothing is stored, which tells a missing key apart from a stored port.
QString StoredPort()
{
    return modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Port"), QStringLiteral("(none)"));
}

// Bindings are kept per number under keys such as "Device3" for port 3.
QString StoredDevice(int port)
{
    return modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Device%1").arg(port),
                                   QStringLiteral("(none)"));
}

SerialPortEntry Cable(const QString &device, const QString &description = QStringLiteral("USB-Serial Controller"),
                      const QString &manufacturer = QStringLiteral("Prolific"))
{
    // Fields are filled in declared order. The empty fourth field and the two numbers are the same
    // for every cable built here.
    return {device, description, manufacturer, QString(), quint16(0x067b), quint16(0x2303)};
}

// Stands in for the serial link's trial: records the port text and what the
// store held at that moment, the device it would open, and fails as the real
// one does.
struct Trial
{
    bool opens = true;
    QStringList calls;
    QStringList devices;
    ScriptedDialogs *dialogs = nullptr;

    // The closure captures `this`, so the Trial must outlive any window that calls it.
    PortTrial function()
    {
        return [this](const QString &portText) {
            // Reading the store at call time shows whether the choice was saved before the trial.
            // "5 stored 5" means it was.
            calls << portText + QStringLiteral(" stored ") + StoredPort();
            // Records what the number resolves to at the moment of the trial, showing which
            // binding took effect.
            devices << SerialDeviceForPort(portText);
            if (!opens)
                dialogs->message(QStringLiteral("Error Opening Com Port"));
            return opens;
        };
    }
};

} // namespace

class TestFrmCom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    // Each test starts from cleared settings, so lookups return "(none)" until something is saved.
    void init() { ClearSettings(); }

    void controls();
    void selectsTheStoredPort_data();
    void selectsTheStoredPort();
    void okWithAWorkingPort();
    void failedOkKeepsTheWindowAndTheNewChoice();
    void cancelStoresNothing();
    void opensBesideAnEditor();
    void showsTheDeviceOfTheSelectedNumber();
    void bindsTheNumberToAListedDevice();
    void choosingTheDefaultDeviceRemovesTheKey();
    void numberShowsItsOwnBinding();
    void followsCablesPluggedAndPulled();
    void showsWhatItKnows_data();
    void showsWhatItKnows();

private:
    static frmCom *open(TestShell &shell, Trial &trial, const PortCatalog &catalog = FakePortCatalog())
    {
        // The trial shows its error through the shell's scripted dialogs, so the pointer is set
        // before the window exists.
        trial.dialogs = &shell.dialogs;
        return static_cast<frmCom *>(shell.children.show(
            frmCom::Name, [&] { return new frmCom(shell.context, trial.function(), catalog); }));
    }
    static QComboBox *ports(frmCom *window) { return window->findChild<QComboBox *>(QStringLiteral("cmbPort")); }
    static QComboBox *devices(frmCom *window)
    {
        return window->findChild<QComboBox *>(QStringLiteral("cmbDevice"));
    }
    static QString deviceText(frmCom *window)
    {
        return window->findChild<QLabel *>(QStringLiteral("lblDevice"))->text();
    }
    static QStringList entries(QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    static void choose(QComboBox *list, const QString &device)
    {
        // Devices are held as item data, so lookup goes by path rather than by display text. A
        // missing path fails the test.
        const int index = list->findData(device);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
    }
    static void click(frmCom *window, const QString &button)
    {
        QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
    }
};

void TestFrmCom::controls()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial);

    QCOMPARE(shell.children.subWindowOf(*window)->windowTitle(), QStringLiteral("Com Port"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Select Com Port"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("btnOK"))->text(), QStringLiteral("Ok"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
    QComboBox *list = ports(window);
    // The list is not editable, so only the eight numbers can be picked.
    QVERIFY(!list->isEditable());
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    QCOMPARE(entries, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // Opening alone does not try the port.
    QVERIFY(trial.calls.isEmpty());
}

void TestFrmCom::selectsTheStoredPort_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("selected");
    QTest::newRow("default") << "1" << "1";
    QTest::newRow("last") << "8" << "8";
    // Surrounding spaces are ignored. Text that is not a listed number falls back to the first
    // entry.
    QTest::newRow("spaces around") << " 3 " << "3";
    QTest::newRow("not a number") << "x" << "1";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("beyond the list") << "9" << "1";
}

void TestFrmCom::selectsTheStoredPort()
{
    QFETCH(QString, portText);
    QFETCH(QString, selected);
    TestShell shell;
    shell.pub.ComPortText = portText;
    Trial trial;
    QCOMPARE(ports(open(shell, trial))->currentText(), selected);
    // Opening selects a number but leaves ComPortText as it was.
    QCOMPARE(shell.pub.ComPortText, portText);
}

void TestFrmCom::okWithAWorkingPort()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("5"));

    click(window, QStringLiteral("btnOK"));

    // The choice is stored before the trial. After success, ComPortText is updated and the window
    // closes without a message.
    QCOMPARE(trial.calls, QStringList{"5 stored 5"});
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("5"));
    QCOMPARE(StoredPort(), QStringLiteral("5"));
    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QVERIFY(shell.dialogs.shown.isEmpty());
}

void TestFrmCom::failedOkKeepsTheWindowAndTheNewChoice()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    trial.opens = false;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("3"));

    click(window, QStringLiteral("btnOK"));

    QCOMPARE(trial.calls, QStringList{"3 stored 3"});
    QCOMPARE(shell.dialogs.messageTexts(), QStringList{"Error Opening Com Port"});
    QCOMPARE(shell.children.window(frmCom::Name), window);
    // The new number stays stored even though the trial failed.
    QCOMPARE(StoredPort(), QStringLiteral("3"));

    // Cancel now does not bring the earlier port back.
    click(window, QStringLiteral("btnCancel"));
    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QCOMPARE(StoredPort(), QStringLiteral("3"));
    // ComPortText also keeps the failed choice.
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("3"));

    // The next opening selects the stored choice.
    QCOMPARE(ports(open(shell, trial))->currentText(), QStringLiteral("3"));
}

void TestFrmCom::cancelStoresNothing()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("2");
    Trial trial;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("4"));

    click(window, QStringLiteral("btnCancel"));

    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QVERIFY(trial.calls.isEmpty());
    // Without Ok nothing reaches the settings, not even the number shown at opening.
    QCOMPARE(StoredPort(), QStringLiteral("(none)"));
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("2"));
}

void TestFrmCom::opensBesideAnEditor()
{
    TestShell shell;
    // A window under another name stays open when the Com window opens.
    shell.children.show(QStringLiteral("SysData"), [] { return new Placeholder; });
    Trial trial;
    open(shell, trial);
    QVERIFY(shell.children.window(QStringLiteral("SysData")));
    QVERIFY(shell.children.window(frmCom::Name));
}

void TestFrmCom::showsTheDeviceOfTheSelectedNumber()
{
    QTemporaryFile present;
    QVERIFY(present.open());
    // A path derived from the temporary file that does not exist, used to bind port 6 to a missing
    // device.
    const QString absent = present.fileName() + QStringLiteral(".gone");
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), present.fileName());
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device6"), absent);
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("2");
    Trial trial;
    frmCom *window = open(shell, trial);
    auto *device = window->findChild<QLabel *>(QStringLiteral("lblDevice"));
    QVERIFY(device);

    // Paths appear with native separators. A present device has no suffix, while a missing one
    // gets " (not connected)".
    QCOMPARE(device->text(), QStringLiteral("Device: ") + QDir::toNativeSeparators(present.fileName()));
    ports(window)->setCurrentText(QStringLiteral("6"));
    QCOMPARE(device->text(),
             QStringLiteral("Device: ") + QDir::toNativeSeparators(absent) + QStringLiteral(" (not connected)"));
}

void TestFrmCom::bindsTheNumberToAListedDevice()
{
    FakePortCatalog catalog;
    // The second entry has only a path, so it is listed by path alone.
    catalog.found = {Cable(QStringLiteral("/dev/ttyACM0")),
                     {QStringLiteral("/dev/ttyS0"), {}, {}, {}, std::nullopt, std::nullopt}};
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("3");
    Trial trial;
    frmCom *window = open(shell, trial, catalog);
    // Listed devices come first, in catalog order. Entries after the first two are not checked
    // here.
    QCOMPARE(entries(devices(window)).mid(0, 2),
             (QStringList{"USB-Serial Controller, Prolific (/dev/ttyACM0)", "/dev/ttyS0"}));

    choose(devices(window), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(deviceText(window), QStringLiteral("Device: /dev/ttyACM0 (USB-Serial Controller, Prolific)"));
    click(window, QStringLiteral("btnOK"));

    QCOMPARE(StoredDevice(3), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(trial.calls, QStringList{"3 stored 3"});
    // The trial already resolved port 3 to the new binding, so the key was written before the
    // trial too.
    QCOMPARE(trial.devices, QStringList{"/dev/ttyACM0"});
    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
}

void TestFrmCom::choosingTheDefaultDeviceRemovesTheKey()
{
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), QStringLiteral("/dev/ttyACM0"));
    FakePortCatalog catalog;
    catalog.found = {Cable(QStringLiteral("/dev/ttyACM0"))};
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("2");
    Trial trial;
    frmCom *window = open(shell, trial, catalog);
    QCOMPARE(devices(window)->currentData().toString(), QStringLiteral("/dev/ttyACM0"));

    // Choosing the number's default device removes the key instead of storing the default path.
    choose(devices(window), DefaultDeviceForPort(2));
    click(window, QStringLiteral("btnOK"));

    QCOMPARE(StoredDevice(2), QStringLiteral("(none)"));
    // Without a key, port 2 resolves to its default device.
    QCOMPARE(trial.devices, QStringList{DefaultDeviceForPort(2)});
}

void TestFrmCom::numberShowsItsOwnBinding()
{
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device4"), QStringLiteral("/dev/ttyACM0"));
    FakePortCatalog catalog;
    catalog.found = {Cable(QStringLiteral("/dev/ttyACM0"))};
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial, catalog);
    QCOMPARE(devices(window)->currentData().toString(), DefaultDeviceForPort(1));

    // Changing the number reselects that number's own binding in the device list.
    ports(window)->setCurrentText(QStringLiteral("4"));
    QCOMPARE(devices(window)->currentData().toString(), QStringLiteral("/dev/ttyACM0"));
    // Choosing a device for one number and going on to another binds nothing.
    ports(window)->setCurrentText(QStringLiteral("5"));
    // Port 5 has no binding, so its default is selected and nothing is saved for it.
    QCOMPARE(devices(window)->currentData().toString(), DefaultDeviceForPort(5));
    QCOMPARE(StoredDevice(5), QStringLiteral("(none)"));
}

void TestFrmCom::followsCablesPluggedAndPulled()
{
    FakePortCatalog catalog;
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial, catalog);
    QComboBox *list = devices(window);
    // The window starts without this device.
    QCOMPARE(list->findData(QStringLiteral("/dev/ttyUSB5")), -1);

    catalog.found = {Cable(QStringLiteral("/dev/ttyUSB5"))};
    // A cable that appears in the catalog shows up in the list within three seconds, without
    // changing the current selection.
    QTRY_VERIFY_WITH_TIMEOUT(list->findData(QStringLiteral("/dev/ttyUSB5")) >= 0, 3000);
    QCOMPARE(list->currentData().toString(), DefaultDeviceForPort(1));

    choose(list, QStringLiteral("/dev/ttyUSB5"));
    catalog.found.clear();
    // The chosen device stays, marked as gone, and the window goes on.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentText(), QStringLiteral("/dev/ttyUSB5 (not connected)"), 3000);
    // The label uses the same not-connected suffix.
    QCOMPARE(deviceText(window), QStringLiteral("Device: /dev/ttyUSB5 (not connected)"));

    catalog.found = {Cable(QStringLiteral("/dev/ttyUSB6"))};
    QTRY_VERIFY_WITH_TIMEOUT(list->findData(QStringLiteral("/dev/ttyUSB6")) >= 0, 3000);
    // Once the selection moves away, vanished devices are dropped from the list, including the
    // earlier ttyUSB5 entry.
    choose(list, DefaultDeviceForPort(1));
    catalog.found.clear();
    QTRY_COMPARE_WITH_TIMEOUT(list->findData(QStringLiteral("/dev/ttyUSB6")), -1, 3000);
    QCOMPARE(list->findData(QStringLiteral("/dev/ttyUSB5")), -1);
}

void TestFrmCom::showsWhatItKnows_data()
{
    QTest::addColumn<QList<SerialPortEntry>>("found");
    QTest::addColumn<QString>("device1"); // at ComPort/Device1
    QTest::addColumn<QString>("listed");  // the entry of device1
    QTest::addColumn<QString>("shown");   // lblDevice

    // An entry reads "description, manufacturer (path)". When both are empty, only the path is
    // shown.
    QTest::newRow("no description")
        << QList<SerialPortEntry>{Cable("/dev/ttyUSB3", "", "")} << "/dev/ttyUSB3" << "/dev/ttyUSB3"
        << "Device: /dev/ttyUSB3";
    // Runs of spaces in the description collapse to one, while spaces and non-ASCII characters in
    // paths are kept as they are.
    QTest::newRow("spaces and non-ASCII")
        << QList<SerialPortEntry>{Cable("/dev/serial/by-id/Kabel Müller", "Câble  série", "Müller")}
        << "/dev/serial/by-id/Kabel Müller" << "Câble série, Müller (/dev/serial/by-id/Kabel Müller)"
        << "Device: /dev/serial/by-id/Kabel Müller (Câble série, Müller)";
    // A bound path missing from the catalog is still listed and shown, marked not connected.
    QTest::newRow("bound device gone")
        << QList<SerialPortEntry>{Cable("/dev/ttyUSB0")} << "/dev/klv480-gone" << "/dev/klv480-gone (not connected)"
        << "Device: /dev/klv480-gone (not connected)";
    // With nothing found and nothing bound, port 1's default device is listed and shown as not
    // connected.
    QTest::newRow("nothing found, nothing bound")
        << QList<SerialPortEntry>{} << "" << DefaultDeviceForPort(1) + " (not connected)"
        << "Device: " + DefaultDeviceForPort(1) + " (not connected)";
}

void TestFrmCom::showsWhatItKnows()
{
    QFETCH(QList<SerialPortEntry>, found);
    QFETCH(QString, device1);
    QFETCH(QString, listed);
    QFETCH(QString, shown);
    // An empty device1 means no binding is saved for port 1.
    if (!device1.isEmpty())
        modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device1"), device1);
    FakePortCatalog catalog;
    catalog.found = found;
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial, catalog);

    QCOMPARE(ports(window)->currentText(), QStringLiteral("1"));
    QCOMPARE(devices(window)->currentText(), listed);
    QCOMPARE(deviceText(window), shown);
}

QTEST_MAIN(TestFrmCom)
#include "tst_frmcom.moc"
