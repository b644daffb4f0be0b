/*
 * Collects what the running system reports about a device that failed to open, so the diagnosis
 * can explain it. GatherPortOpenFacts fills PortOpenFacts in steps. First it takes the file kind
 * from the filesystem and the port catalog. Only for an actual device does it read permissions,
 * owner group and lock owner. It then reads the user's account and, on Linux, the running program
 * names from /proc.
 */
#include "PortOpenFactsGathering.h"

#include "PortCatalog.h"
#include "PortDevice.h"
#include "UserAccount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString FirstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // An unreadable or vanished file gives an empty text, so a finished process yields no program
    // name.
    return QString::fromLocal8Bit(file.readLine(256)).trimmed();
}

// A running program's name, as the process list shows it.
QString ProgramOf(qint64 pid)
{
    return FirstLineOf(QStringLiteral("/proc/%1/comm").arg(pid));
}

DeviceFileKind FileKindOf(const QString &device, const QList<SerialPortEntry> &ports)
{
    const QFileInfo file(device);
    // A folder or plain file at the path is reported as such before the catalog is consulted.
    if (file.isDir())
        return DeviceFileKind::Folder;
    if (file.isFile())
        return DeviceFileKind::PlainFile;
    // Windows' COM ports are no files; the catalog knows them.
    const bool listed = std::any_of(ports.begin(), ports.end(),
                                    [&device](const SerialPortEntry &port) { return port.device == device; });
    return file.exists() || listed ? DeviceFileKind::Device : DeviceFileKind::Missing;
}

// The live process, other than this one, named in the device's lock file
// (as QSerialPort, minicom and the uucp tools write them: "LCK..ttyUSB0"
// holding the process id on its first line).
std::optional<LockOwner> LockOwnerOf(const QString &device)
{
    // For example, /dev/ttyUSB0 gives ttyUSB0, and /dev/serial/by-id/x gives serial_by-id_x,
    // because a lock file name carries no slashes.
    QString name = device.startsWith(QStringLiteral("/dev/")) ? device.mid(5) : device;
    name.replace(u'/', u'_');
    const QStringList folders{QStringLiteral("/var/lock"), QStringLiteral("/run/lock"),
                              QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    for (const QString &folder : folders) {
        const QString lockFile = folder + QStringLiteral("/LCK..") + name;
        bool isNumber = false;
        const qint64 pid = FirstLineOf(lockFile).toLongLong(&isNumber);
        // A lock that names this process, a process not running, or text that is no number is
        // passed over, and the next folder is tried. The first live owner other than this process
        // wins.
        if (isNumber && pid != QCoreApplication::applicationPid() && ProcessRuns(pid))
            return LockOwner{pid, ProgramOf(pid)};
    }
    return std::nullopt;
}

QStringList RunningPrograms()
{
    QStringList programs;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        // Only numeric /proc entries are processes, and each program name is kept once.
        if (!isNumber)
            continue;
        const QString program = ProgramOf(pid);
        if (!program.isEmpty() && !programs.contains(program))
            programs << program;
    }
    return programs;
}

HostSystem ThisSystem()
{
#if defined(Q_OS_WIN)
    return HostSystem::Windows;
#elif defined(Q_OS_LINUX)
    return HostSystem::Linux;
#else
    return HostSystem::OtherUnix;
#endif
}

} // namespace

PortOpenFacts GatherPortOpenFacts(const QString &portText, const QString &device, QSerialPort::SerialPortError error,
                                  const PortCatalog &catalog)
{
    PortOpenFacts facts;
    facts.portText = portText;
    facts.error = error;
    facts.system = ThisSystem();
    facts.device = device;
    // With no device, only the port text, the error and the system are set, and the catalog is not
    // asked.
    if (facts.device.isEmpty())
        return facts;

    facts.ports = catalog.ports();
    facts.fileKind = FileKindOf(facts.device, facts.ports);
    if (facts.fileKind == DeviceFileKind::Device) {
        const QFileInfo file(facts.device);
        // A device with no file, such as a Windows COM port known only from the catalog, counts as
        // allowed, so only file permissions can deny access.
        facts.accessAllowed = !file.exists() || (file.isReadable() && file.isWritable());
        facts.ownerGroup = file.group();
        facts.lockOwner = LockOwnerOf(facts.device);
    }
    const UserAccount user = CurrentUserAccount();
    facts.userName = user.name;
    facts.userGroups = user.groups;
    if (!facts.ownerGroup.isEmpty())
        facts.ownerGroupMembers = GroupMembers(facts.ownerGroup);
    if (facts.system == HostSystem::Linux)
        facts.runningPrograms = RunningPrograms();
    return facts;
}
