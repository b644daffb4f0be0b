#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own for one test: a 12 KiB tmpfs mounted on a
// temporary folder (or on the folder given, which then shows the empty file
// system), standing in for a nearly full USB stick. It is unmounted
// when this goes out of scope, however the test ends. Mounting needs root;
// where it cannot be done, isMounted() is false and why() says why.
class FullFileSystem
{
public:
    explicit FullFileSystem(const QString &mountPoint = QString());
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString filePath(const QString &name) const;

    // Takes every free block, so that the next write of any size fails.
    void fill();

private:
    QTemporaryDir m_temporaryFolder;
    QString m_mountPoint;
    bool m_mounted = false;
    QString m_why;
};

// Skips the test where no tiny file system can be mounted (not root).
#define MOUNT_FULL_FILE_SYSTEM(name, ...)                                                                              \
    FullFileSystem name{__VA_ARGS__};                                                                                  \
    if (!name.isMounted())                                                                                             \
        QSKIP(qPrintable(name.why()));
