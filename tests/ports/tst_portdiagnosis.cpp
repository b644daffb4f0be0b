/*
 * Checks the lines given when a serial port fails to open. Most rows start from one Linux base
 * case, change it with a lambda, and then check which phrases the joined lines must hold and which
 * they must not. MarkedPortAdvice makes the advice lines recognisable by their bracketed text. A
 * separate case checks that the first line names the device. The last case gathers the facts from
 * this computer's file system through DescribePortOpenFailure, using an empty port catalog.
 */
#include "MarkedPortAdvice.h"
#include "PortOpenDiagnosis.h"
#include "PortOpenFacts.h"
#include "PortCatalog.h"
#include "TestSettings.h"
#include "modRegistry.h"

#include <QDir>
#include <QTest>

#include <functional>

// Registers PortOpenFacts as a meta-type, which QTest::addColumn and QFETCH need for a column of a
// custom type.
Q_DECLARE_METATYPE(PortOpenFacts)

namespace {

SerialPortEntry UsbCable(const QString &device)
{
    // Description, manufacturer, vendor id and product id are set so the entry looks like a
    // plugged-in USB adapter. The fourth field stays empty.
    return {device, QStringLiteral("USB-Serial Controller"), QStringLiteral("Prolific"), QString(),
            quint16(0x067b), quint16(0x2303)};
}

SerialPortEntry BuiltIn(const QString &device)
{
    // Only the device is known, so its listed line is the bare path, as "/dev/ttyS0" in the first
    // row shows.
    return {device, QString(), QString(), QString(), std::nullopt, std::nullopt};
}

// A port 1 bound to /dev/ttyUSB0 as a plain user of a Debian machine meets it.
PortOpenFacts Facts(QSerialPort::SerialPortError error, DeviceFileKind kind)
{
    // Fields not set here keep whatever PortOpenFacts starts with, including lockOwner, ports,
    // accessAllowed and ownerGroupMembers.
    PortOpenFacts facts;
    facts.portText = QStringLiteral("1");
    facts.device = QStringLiteral("/dev/ttyUSB0");
    facts.error = error;
    facts.fileKind = kind;
    facts.ownerGroup = QStringLiteral("dialout");
    facts.userName = QStringLiteral("tech");
    // dialout is absent from the user's groups, which the refusal rows rely on to say the user is
    // not in the owning group.
    facts.userGroups = {QStringLiteral("tech"), QStringLiteral("plugdev")};
    facts.runningPrograms = {QStringLiteral("systemd"), QStringLiteral("bash")};
    facts.system = HostSystem::Linux;
    return facts;
}

// Takes the facts by value, so each row edits its own copy and shared bases such as missing or
// refused stay unchanged for later rows.
PortOpenFacts With(PortOpenFacts facts, const std::function<void(PortOpenFacts &)> &change)
{
    change(facts);
    return facts;
}

QString Joined(const QStringList &lines)
{
    // Lines are joined with newlines so that expected texts spanning two lines, such as a port
    // list, can be matched.
    return lines.join(u'\n');
}

} // namespace

class TestPortDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    // All cases share one temporary settings store, set up once. describesThisComputer clears it
    // before writing.
    void initTestCase() { UseTemporarySettings(); }
    void causes_data();
    void causes();
    void everyDiagnosisNamesTheDeviceFirst();
    void describesThisComputer();
};

void TestPortDiagnosis::causes_data()
{
    QTest::addColumn<PortOpenFacts>("facts");
    QTest::addColumn<QStringList>("said");    // each appears in the lines
    QTest::addColumn<QStringList>("notSaid"); // none appears

    const PortOpenFacts missing = Facts(QSerialPort::DeviceNotFoundError, DeviceFileKind::Missing);
    // Listed ports appear one per line, indented two spaces, in catalog order, followed by the
    // advice to use a found port for port 1.
    QTest::newRow("missing, ports listed")
        << With(missing, [](PortOpenFacts &f) { f.ports = {UsbCable("/dev/ttyACM0"), BuiltIn("/dev/ttyS0")}; })
        << QStringList{"/dev/ttyUSB0 does not exist", "Serial ports found now:",
                       "  USB-Serial Controller, Prolific (/dev/ttyACM0)\n  /dev/ttyS0\n",
                       "[use a port found for port 1]"}
        << QStringList{"brltty", "No serial port", "[name another device]"};
    QTest::newRow("missing device named directly, ports listed")
        << With(missing, [](PortOpenFacts &f) {
               // An empty port text means the device was named directly, so there is no "stands
               // for" line and the advice is to name another device.
               f.portText.clear();
               f.ports = {UsbCable("/dev/ttyACM0")};
           })
        << QStringList{"/dev/ttyUSB0 does not exist", "(/dev/ttyACM0)\n[name another device]\n"}
        << QStringList{"stands for", "[use a port found"};
    // The base facts list no ports, so the list heading is replaced by the statement that none is
    // found.
    QTest::newRow("missing, none found")
        << missing << QStringList{"/dev/ttyUSB0 does not exist", "No serial port is found on this computer"}
        << QStringList{"Serial ports found now", "brltty"};
    QTest::newRow("missing, brltty running")
        << With(missing, [](PortOpenFacts &f) { f.runningPrograms << "brltty"; })
        << QStringList{"No serial port is found", "brltty, the braille display service, is running",
                       "sudo systemctl stop brltty-udev.service brltty.service", "sudo apt remove brltty",
                       "plug the cable in again"}
        << QStringList{};
    // Once a USB cable is listed, brltty is not named, so its advice appears only when no port is
    // found.
    QTest::newRow("brltty with a USB cable found")
        << With(missing, [](PortOpenFacts &f) {
               f.runningPrograms << "brltty";
               f.ports = {UsbCable("/dev/ttyUSB1")};
           })
        << QStringList{"(/dev/ttyUSB1)"} << QStringList{"brltty"};
    // Switching the system to Windows is enough to drop the brltty advice, though brltty is still
    // among the running programs.
    QTest::newRow("brltty is no matter on Windows")
        << With(missing, [](PortOpenFacts &f) {
               f.runningPrograms << "brltty";
               f.system = HostSystem::Windows;
               f.device = "COM3";
           })
        << QStringList{"COM3 does not exist"} << QStringList{"brltty"};

    // accessAllowed false together with the permission error gives the refusal rows. The busy
    // facts below leave it unset and read as in use.
    const PortOpenFacts refused = With(Facts(QSerialPort::PermissionError, DeviceFileKind::Device),
                                       [](PortOpenFacts &f) { f.accessAllowed = false; });
    QTest::newRow("not in the owning group")
        << refused
        << QStringList{"You (tech) may not open /dev/ttyUSB0", "belongs to the group \"dialout\"",
                       "you are not in that group", "sudo usermod -aG dialout $USER", "log out and in again",
                       "60-klv480-cables.rules", "uaccess"}
        << QStringList{"is in use", "have been added"};
    QTest::newRow("uucp on Arch and Fedora")
        << With(refused, [](PortOpenFacts &f) { f.ownerGroup = "uucp"; })
        << QStringList{"\"uucp\"", "sudo usermod -aG uucp $USER"} << QStringList{"dialout"};
    // tech is among the group's members but not in userGroups: the group change only takes effect
    // at a new login.
    QTest::newRow("added, not yet logged in again")
        << With(refused, [](PortOpenFacts &f) { f.ownerGroupMembers = {"anna", "tech"}; })
        << QStringList{"you are not in that group", "You have been added to \"dialout\"", "new login"}
        << QStringList{"usermod"};
    // With dialout in the user's groups, the refusal is put on the permissions and no group advice
    // is given.
    QTest::newRow("in the group, yet refused by the permissions")
        << With(refused, [](PortOpenFacts &f) { f.userGroups << "dialout"; })
        << QStringList{"may not open /dev/ttyUSB0: its permissions do not let you", "60-klv480-cables.rules"}
        << QStringList{"usermod", "not in that group"};
    // A device owned by the root group gets no usermod advice.
    QTest::newRow("root's alone")
        << With(refused, [](PortOpenFacts &f) { f.ownerGroup = "root"; })
        << QStringList{"its permissions do not let you"} << QStringList{"usermod"};

    const PortOpenFacts busy = Facts(QSerialPort::PermissionError, DeviceFileKind::Device);
    // The lock owner's name appears in the text and its process number in parentheses.
    QTest::newRow("in use, lock owner known")
        << With(busy, [](PortOpenFacts &f) { f.lockOwner = LockOwner{4711, "minicom"}; })
        << QStringList{"/dev/ttyUSB0 is in use by minicom (process 4711)", "close that program"}
        << QStringList{"usermod", "another program"};
    // An empty name drops the name and its parentheses, leaving only the process number.
    QTest::newRow("in use, lock owner without a name")
        << With(busy, [](PortOpenFacts &f) { f.lockOwner = LockOwner{4711, ""}; })
        << QStringList{"in use by process 4711"} << QStringList{"()"};
    QTest::newRow("in use, owner unknown")
        << busy << QStringList{"/dev/ttyUSB0 is in use by another program"}
        << QStringList{"usermod", "ModemManager"};
    // A live lock holder refuses the open before the device is tried, so it
    // is named whatever error the open reported.
    QTest::newRow("in use by a known program, another error")
        << With(Facts(QSerialPort::OpenError, DeviceFileKind::Device),
                [](PortOpenFacts &f) { f.lockOwner = LockOwner{4711, "minicom"}; })
        << QStringList{"/dev/ttyUSB0 is in use by minicom (process 4711)", "close that program"}
        << QStringList{"did not open as a serial line", "[choose the cable"};
    // The lock owner also takes precedence over the permissions: neither the refusal text nor the
    // usermod advice appears.
    QTest::newRow("in use by a known program, the permissions refusing too")
        << With(refused, [](PortOpenFacts &f) { f.lockOwner = LockOwner{4711, "minicom"}; })
        << QStringList{"/dev/ttyUSB0 is in use by minicom (process 4711)"} << QStringList{"usermod", "may not open"};
    // The ModemManager advice is expected when ModemManager is running and the device is
    // /dev/ttyACM0.
    QTest::newRow("in use, ModemManager probing a ttyACM")
        << With(busy, [](PortOpenFacts &f) {
               f.device = "/dev/ttyACM0";
               f.runningPrograms << "ModemManager";
           })
        << QStringList{"/dev/ttyACM0 is in use by another program", "ModemManager is running",
                       "sudo systemctl stop ModemManager"}
        << QStringList{};
    // On Windows nothing about groups is said, even for a permission error.
    QTest::newRow("in use on Windows")
        << With(busy, [](PortOpenFacts &f) {
               f.system = HostSystem::Windows;
               f.device = "COM11";
               f.accessAllowed = true;
           })
        << QStringList{"COM11 is in use by another program"} << QStringList{"usermod", "group"};

    QTest::newRow("a folder") << Facts(QSerialPort::OpenError, DeviceFileKind::Folder)
                              << QStringList{"/dev/ttyUSB0 is a folder, not a serial line",
                                             "[choose the cable for port 1]"}
                              << QStringList{"does not exist"};
    // The folder sentence ends its line, and the very next line is the advice to name another
    // device.
    QTest::newRow("a folder named directly")
        << With(Facts(QSerialPort::OpenError, DeviceFileKind::Folder), [](PortOpenFacts &f) { f.portText.clear(); })
        << QStringList{"/dev/ttyUSB0 is a folder, not a serial line.\n[name another device]"}
        << QStringList{"stands for", "[choose the cable"};
    QTest::newRow("a plain file") << Facts(QSerialPort::UnsupportedOperationError, DeviceFileKind::PlainFile)
                                  << QStringList{"/dev/ttyUSB0 is a plain file, not a serial line"}
                                  << QStringList{"folder"};
    // A device that opens but refuses serial line settings points back to choosing the cable for
    // the port.
    QTest::newRow("a device that is no serial line")
        << Facts(QSerialPort::UnsupportedOperationError, DeviceFileKind::Device)
        << QStringList{"/dev/ttyUSB0 did not open as a serial line: it does not take serial line settings",
                       "[choose the cable for port 1]"}
        << QStringList{"is in use"};

    // Only portText is set, so these rows expect the diagnosis to come from the port text alone.
    PortOpenFacts noPort;
    noPort.portText = "x";
    QTest::newRow("port text no number")
        << noPort << QStringList{"The port \"x\" is no number; the ports are numbered 1 to 8",
                                 "[choose a port]"}
        << QStringList{"stands for"};
    // Blanks around the number are trimmed, so " 9 " is read as 9, one past the eight ports.
    noPort.portText = " 9 ";
    QTest::newRow("port number beyond the list")
        << noPort << QStringList{"There is no port 9; the ports are numbered 1 to 8"} << QStringList{};
    noPort.portText = "";
    QTest::newRow("no port text") << noPort << QStringList{"No port is chosen"} << QStringList{};
}

void TestPortDiagnosis::causes()
{
    QFETCH(PortOpenFacts, facts);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    // The trailing newline lets an expected part that ends in a line break also match the last
    // line.
    const QString text = Joined(DiagnosePortOpenFailure(facts, MarkedPortAdvice())) + u'\n';
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(QStringLiteral("\"%1\" missing from:\n%2").arg(part, text)));
    for (const QString &part : notSaid)
        QVERIFY2(!text.contains(part), qPrintable(QStringLiteral("\"%1\" unexpected in:\n%2").arg(part, text)));
}

void TestPortDiagnosis::everyDiagnosisNamesTheDeviceFirst()
{
    PortOpenFacts facts = Facts(QSerialPort::PermissionError, DeviceFileKind::Device);
    // The blanks around 4 must be trimmed, and the non-ASCII path with spaces must come out
    // unchanged.
    facts.portText = QStringLiteral(" 4 ");
    facts.device = QStringLiteral("/dev/serial/by-id/usb-Prolific Ünïcode-if00");
    const QStringList lines = DiagnosePortOpenFailure(facts, MarkedPortAdvice());
    // value(0) gives an empty string when no lines come back, so the compare fails instead of
    // reading past the list.
    QCOMPARE(lines.value(0), QStringLiteral("Port 4 stands for /dev/serial/by-id/usb-Prolific Ünïcode-if00."));
}

// The gathering on this very computer: a device that is a folder, and one
// that is not there, whatever else the machine holds.
void TestPortDiagnosis::describesThisComputer()
{
    // An empty catalog keeps the result independent of any serial ports plugged into this machine.
    class NoPorts : public PortCatalog
    {
    public:
        QList<SerialPortEntry> ports() const override { return {}; }
    } none;
    const QString folder = QDir::tempPath();
    ClearSettings();
    // DescribePortOpenFailure finds port 2's device through the ComPort/Device2 setting, so the
    // binding is written first.
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), folder);
    QVERIFY(Joined(DescribePortOpenFailure(QStringLiteral("2"), QSerialPort::OpenError, none, MarkedPortAdvice()))
                .contains(QDir::toNativeSeparators(folder) + QStringLiteral(" is a folder")));

    // A name inside the temp folder that is never created, so the device file is missing.
    const QString gone = folder + QStringLiteral("/klv480-no-such-device");
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), gone);
    const QString text =
        Joined(DescribePortOpenFailure(QStringLiteral("2"), QSerialPort::DeviceNotFoundError, none, MarkedPortAdvice()));
    QVERIFY2(text.contains(QStringLiteral("does not exist")), qPrintable(text));
    // With the empty catalog, the missing-device text must also say that no serial port is found.
    QVERIFY(text.contains(QStringLiteral("No serial port is found")));
}

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_portdiagnosis.moc"
