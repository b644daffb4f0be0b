/*
 * Answers, through POSIX user, group and signal calls, who this process runs as, which users a
 * group lists and whether a process id is alive; elsewhere each answer is empty or false.
 */
#include "UserAccount.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <vector>

namespace {
QString GroupName(gid_t gid)
{
    const group *entry = getgrgid(gid);
    // A group id without a database entry is named by its number.
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}
} // namespace

UserAccount CurrentUserAccount()
{
    UserAccount account;
    if (const passwd *user = getpwuid(geteuid()))
        account.name = QString::fromLocal8Bit(user->pw_name);
    account.groups << GroupName(getegid());
    // A first call with size zero returns the count, or -1 on error, which leaves no supplementary
    // groups; a second call giving another count is also ignored.
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> ids(count > 0 ? count : 0);
    if (count > 0 && getgroups(count, ids.data()) == count) {
        for (gid_t id : ids) {
            const QString name = GroupName(id);
            if (!account.groups.contains(name))
                account.groups << name;
        }
    }
    return account;
}

QStringList GroupMembers(const QString &group)
{
    QStringList members;
    const ::group *entry = getgrnam(group.toLocal8Bit().constData());
    for (char **member = entry ? entry->gr_mem : nullptr; member && *member; ++member)
        members << QString::fromLocal8Bit(*member);
    return members;
}

bool ProcessRuns(qint64 pid)
{
    // A process of another user answers "not permitted", yet runs.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

#else

UserAccount CurrentUserAccount()
{
    return {};
}

QStringList GroupMembers(const QString &)
{
    return {};
}

bool ProcessRuns(qint64)
{
    return false;
}

#endif
