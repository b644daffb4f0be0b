#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another instance of the program is running, by a lock file
// that the first instance holds for its whole run. The lock of an instance
// that has crashed counts as free.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath = DefaultLockPath());

    // True when this is the only instance, or when no lock can be written to
    // tell; the lock is then held until this object is destroyed.
    bool claim();

    // In the user's runtime folder, so that each user runs an instance.
    static QString DefaultLockPath();

private:
    QLockFile m_lock;
};
