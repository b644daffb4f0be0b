#pragma once

#include "SerialPortEntry.h"

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <optional>

enum class DeviceFileKind { Missing, Folder, PlainFile, Device };
enum class HostSystem { Linux, OtherUnix, Windows };

// The process named in a port's lock file.
struct LockOwner
{
    qint64 pid = 0;
    QString program; // empty when it cannot be found
};

// What the system reports about a port that did not open: everything the
// explanation shown to the user is made from.
struct PortOpenFacts
{
    QString portText;
    QString device; // empty when the port text names no port
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    DeviceFileKind fileKind = DeviceFileKind::Missing;
    bool accessAllowed = true;     // its permissions let this user read and write it
    QString ownerGroup;            // the group the device belongs to
    QString userName;
    QStringList userGroups;        // the groups this program runs with
    QStringList ownerGroupMembers; // the users the group database lists in ownerGroup
    std::optional<LockOwner> lockOwner; // a live process other than this one
    QStringList runningPrograms;
    QList<SerialPortEntry> ports; // the serial ports found now
    HostSystem system = HostSystem::Linux;
};
