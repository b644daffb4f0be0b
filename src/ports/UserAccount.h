#pragma once

#include <QString>
#include <QStringList>

// What the system says about the user this program runs as, and about other
// processes: the few facts only POSIX calls can give. Elsewhere they are
// empty or unknown.
struct UserAccount
{
    QString name;
    QStringList groups; // the groups this process runs with
};

UserAccount CurrentUserAccount();

// The users the group database lists as members of the group. A user added
// since the last login is listed here before the login's processes are in it.
QStringList GroupMembers(const QString &group);

// Whether a process with this id runs now (any user's).
bool ProcessRuns(qint64 pid);
