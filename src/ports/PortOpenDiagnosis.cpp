/*
 * Turns the facts gathered about a failed serial open into lines of explanation and advice.
 * DiagnosePortOpenFailure picks one cause in a fixed order and hands it to a helper that writes
 * the lines for that cause. The two Describe functions first gather the facts from the running
 * system. Advice that depends on the calling program comes from the PortAdvice that program hands
 * in.
 */
#include "PortOpenDiagnosis.h"

#include "PortAdvice.h"
#include "PortDevice.h"
#include "PortDisplayText.h"
#include "PortOpenFacts.h"
#include "PortOpenFactsGathering.h"

#include <QDir>

#include <algorithm>

namespace {

// The port text names no port: the only case without a device.
QStringList BadPortText(const QString &portText, const PortAdvice &advice)
{
    const QString text = portText.trimmed();
    bool isNumber = false;
    const int port = text.toInt(&isNumber);
    QString cause;
    if (text.isEmpty())
        cause = QStringLiteral("No port is chosen; the ports are numbered %1 to %2.");
    else if (!isNumber)
        cause = QStringLiteral("The port \"%3\" is no number; the ports are numbered %1 to %2.");
    else
        cause = QStringLiteral("There is no port %3; the ports are numbered %1 to %2.");
    // arg fills the lowest-numbered placeholders first, so %1 and %2 take the port range. Where
    // the chosen text has a %3, it is left for the port itself.
    cause = cause.arg(FirstPortNumber).arg(LastPortNumber);
    if (cause.contains(QStringLiteral("%3")))
        cause = cause.arg(isNumber ? QString::number(port) : text);
    return {cause, advice.choosePort()};
}

bool HasUsbPort(const QList<SerialPortEntry> &ports)
{
    return std::any_of(ports.begin(), ports.end(), [](const SerialPortEntry &port) { return port.isUsb(); });
}

QStringList Missing(const PortOpenFacts &facts, const QString &device, const QString &port, const PortAdvice &advice)
{
    QStringList lines{
        QStringLiteral("%1 does not exist: no cable is plugged in there, or the system has given the cable "
                       "another name.")
            .arg(device)};
    // The found ports, and the advice to use one of them, appear only when the catalog lists any.
    // Without a port number, the advice is to name another device.
    if (facts.ports.isEmpty()) {
        lines << QStringLiteral("No serial port is found on this computer: check that the cable is plugged in.");
    } else {
        lines << QStringLiteral("Serial ports found now:");
        for (const SerialPortEntry &entry : facts.ports)
            lines << QStringLiteral("  ") + PortDisplayText(entry);
        lines << (port.isEmpty() ? advice.nameAnotherDevice() : advice.useFoundPort(port));
    }
    // The service hint appears only on Linux, only while the service runs, and only when no USB
    // port is found, which is the case in which it may have taken the cable.
    if (facts.system == HostSystem::Linux && facts.runningPrograms.contains(QStringLiteral("brltty")) &&
        !HasUsbPort(facts.ports)) {
        lines << QStringLiteral("brltty, the braille display service, is running. It is known to take USB "
                                "serial cables (CH340, CP210x, FTDI) for itself, so that their device "
                                "disappears.")
              << QStringLiteral("If no braille display is used here, stop it with \"sudo systemctl stop "
                                "brltty-udev.service brltty.service\" (\"sudo systemctl mask "
                                "brltty-udev.service\" keeps it stopped) or remove it with \"sudo apt remove "
                                "brltty\"; then plug the cable in again.");
    }
    return lines;
}

QStringList NotAllowed(const PortOpenFacts &facts, const QString &device)
{
    const QString user = facts.userName.isEmpty() ? QStringLiteral("this user") : facts.userName;
    QStringList lines;
    const QString &group = facts.ownerGroup;
    // With no group, the root group, or a group the process already has, joining a group would not
    // help, so only the permissions are named.
    if (group.isEmpty() || group == u"root" || facts.userGroups.contains(group)) {
        lines << QStringLiteral("You (%1) may not open %2: its permissions do not let you.").arg(user, device);
    } else {
        lines << QStringLiteral("You (%1) may not open %2: it belongs to the group \"%3\", and you are not in "
                                "that group.")
                     .arg(user, device, group);
        // The user is listed in the group database but the group is missing from the process's
        // groups, which means the group was added after this login.
        if (facts.ownerGroupMembers.contains(facts.userName))
            lines << QStringLiteral("You have been added to \"%1\", but that takes effect only with a new login: "
                                    "log out and in again (or restart the computer).")
                         .arg(group);
        else
            lines << QStringLiteral("To join it: sudo usermod -aG %1 $USER, then log out and in again (the "
                                    "group takes effect only with a new login).")
                         .arg(group);
    }
    // The closing line offers the package's udev rule as a way in that needs no group membership.
    lines << QStringLiteral("Or: the installed KLV-480 Programmer package brings a udev rule "
                            "(60-klv480-cables.rules, uaccess) that gives the logged-in user the common "
                            "programming cables; plug the cable in again after installing it.");
    return lines;
}

QStringList InUse(const PortOpenFacts &facts, const QString &device)
{
    QStringList lines;
    if (facts.lockOwner) {
        // For example, pid 1234 with no known name reads "process 1234"; with a known name it
        // reads "name (process 1234)".
        const QString holder = facts.lockOwner->program.isEmpty()
                                   ? QStringLiteral("process %1").arg(facts.lockOwner->pid)
                                   : QStringLiteral("%1 (process %2)").arg(facts.lockOwner->program).arg(facts.lockOwner->pid);
        lines << QStringLiteral("%1 is in use by %2: close that program, then try again.").arg(device, holder);
    } else {
        lines << QStringLiteral("%1 is in use by another program: close any other program that uses the cable "
                                "(a terminal program, another programmer), then try again.")
                     .arg(device);
    }
    // This hint is given only for ttyACM devices, the ones the text says the service probes.
    if (facts.system == HostSystem::Linux && facts.runningPrograms.contains(QStringLiteral("ModemManager")) &&
        device.contains(QStringLiteral("ttyACM")))
        lines << QStringLiteral("ModemManager is running: it probes a newly plugged ttyACM device for some "
                                "seconds. Wait a moment and try again; \"sudo systemctl stop ModemManager\" "
                                "keeps it away.");
    return lines;
}

QString ErrorInWords(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("it does not take serial line settings");
    case QSerialPort::OpenError:
        return QStringLiteral("it could not be opened");
    default:
        return QStringLiteral("the system reported error %1").arg(int(error));
    }
}

} // namespace

QStringList DiagnosePortOpenFailure(const PortOpenFacts &facts, const PortAdvice &advice)
{
    if (facts.device.isEmpty())
        return BadPortText(facts.portText, advice);

    // Native separators show the device as the system names it, for example with backslashes on
    // Windows.
    const QString device = QDir::toNativeSeparators(facts.device);
    const QString port = facts.portText.trimmed();
    QStringList lines;
    if (!port.isEmpty())
        lines << QStringLiteral("Port %1 stands for %2.").arg(port, device);
    const QString chooseCable = port.isEmpty() ? advice.nameAnotherDevice() : advice.chooseCableForPort(port);

    // The checks run from what the device file is to who holds it. A folder or a plain file
    // explains the failure whatever the error says.
    if (facts.fileKind == DeviceFileKind::Folder)
        return lines << QStringLiteral("%1 is a folder, not a serial line.").arg(device) << chooseCable;
    if (facts.fileKind == DeviceFileKind::PlainFile)
        return lines << QStringLiteral("%1 is a plain file, not a serial line.").arg(device) << chooseCable;
    if (facts.fileKind == DeviceFileKind::Missing || facts.error == QSerialPort::DeviceNotFoundError)
        return lines << Missing(facts, device, port, advice);
    // A lock held by another live process is taken as the cause whatever the error, ahead of the
    // permission test.
    if (facts.lockOwner)
        return lines << InUse(facts, device);
    if (facts.error == QSerialPort::PermissionError) {
        // A permission error counts as missing rights only off Windows, and only when the file's
        // permissions refuse this user. Otherwise the port is taken to be held by another program.
        if (facts.system != HostSystem::Windows && !facts.accessAllowed)
            return lines << NotAllowed(facts, device);
        return lines << InUse(facts, device);
    }
    // Any other failure names the error and points to another cable or device.
    return lines << QStringLiteral("%1 did not open as a serial line: %2.").arg(device, ErrorInWords(facts.error))
                 << chooseCable;
}

QStringList DescribePortOpenFailure(const QString &portText, QSerialPort::SerialPortError error,
                                    const PortCatalog &catalog, const PortAdvice &advice)
{
    // The port text is mapped to its device here. An invalid text therefore reaches the diagnosis
    // with an empty device and yields the bad-port lines.
    return DiagnosePortOpenFailure(GatherPortOpenFacts(portText, SerialDeviceForPort(portText), error, catalog),
                                   advice);
}

QStringList DescribeDeviceOpenFailure(const QString &device, QSerialPort::SerialPortError error,
                                      const PortCatalog &catalog, const PortAdvice &advice)
{
    // An empty port text makes the diagnosis leave out the port line and use the advice for naming
    // another device.
    return DiagnosePortOpenFailure(GatherPortOpenFacts(QString(), device, error, catalog), advice);
}
