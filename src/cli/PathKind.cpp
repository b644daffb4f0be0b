/*
 * Classifies a path without opening it: on Unix with stat, and elsewhere with QFileInfo, which
 * separates only missing paths, folders, files and everything else.
 */
#include "PathKind.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

PathKind KindOfPath(const QString &path)
{
    struct stat status = {};
    // stat follows links, so a link is classed by its target. ENOENT and ENOTDIR both count as
    // missing; any other error, such as a folder that may not be searched, gives Unknown.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
    if (S_ISREG(status.st_mode))
        return PathKind::File;
    if (S_ISDIR(status.st_mode))
        return PathKind::Folder;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return PathKind::Device;
    if (S_ISFIFO(status.st_mode))
        return PathKind::Fifo;
    if (S_ISSOCK(status.st_mode))
        return PathKind::Socket;
    return PathKind::Unknown;
}
#else
#include <QFileInfo>

PathKind KindOfPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Folder;
    // Elsewhere what is neither is a device such as NUL or COM1.
    return info.isFile() ? PathKind::File : PathKind::Device;
}
#endif
