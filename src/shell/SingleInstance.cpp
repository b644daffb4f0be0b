#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath) : m_lock(lockPath)
{
    // Only a dead holder frees the lock: a run lasts hours, and by default a
    // lock older than 30 seconds would count as stale.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    // Only a lock held by another instance refuses the start. A lock file that
    // cannot be written (a full disk) leaves the check undone, and the program
    // must still start rather than end without a word.
    return m_lock.isLocked() || m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

QString SingleInstance::DefaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/KLV480.lock");
}
