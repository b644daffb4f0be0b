/*
 * Answers what only the system can tell: what kind of thing a path leads to, whether two names are
 * one file, and how to open and write into a device, FIFO or log. On Windows QFileInfo and QFile
 * do the work; on POSIX it calls stat, open, fcntl and write, handing the opened descriptor to a
 * QFile whose handle WriteAtOnce writes through. OutputFactsOf, shared by both, feeds PlanOutput.
 */
#include "SystemFileAccess.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN

namespace {

FileKind KindOf(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return FileKind::Missing;
    if (file.isDir())
        return FileKind::Folder;
    // Only missing, folder, regular or other are told apart here; devices and FIFOs fall under
    // other.
    return file.isFile() ? FileKind::Regular : FileKind::Other;
}

} // namespace

bool IsSameFile(const QString &first, const QString &second)
{
    const QFileInfo one(first);
    const QFileInfo other(second);
    return one.exists() && other.exists()
           && one.canonicalFilePath().compare(other.canonicalFilePath(), Qt::CaseInsensitive) == 0;
}

WriteOpening OpenForWriting(QFile &file, const QString &path, OutputUse use)
{
    file.setFileName(path);
    // ExistingOnly keeps an opening for replacing from making a file, while appending may create
    // one.
    const QIODevice::OpenMode how = use == OutputUse::Append ? QIODevice::Append : QIODevice::ExistingOnly;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | how))
        return {false, file.errorString()};
    return {};
}

QString WriteAtOnce(QFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() ? QString() : file.errorString();
}

#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileKind KindOf(const QString &path)
{
    struct stat status = {};
    // stat follows symbolic links, so a link is classed by what it points to; any failure, not
    // only a missing file, counts as Missing.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return FileKind::Regular;
    case S_IFDIR:
        return FileKind::Folder;
    case S_IFCHR:
        return FileKind::CharacterDevice;
    case S_IFIFO:
        return FileKind::Fifo;
    case S_IFBLK:
        return FileKind::BlockDevice;
    case S_IFSOCK:
        return FileKind::Socket;
    default:
        return FileKind::Other;
    }
}

} // namespace

bool IsSameFile(const QString &first, const QString &second)
{
    // One device number and one inode number mean one file, whatever names lead to it.
    struct stat one = {};
    struct stat other = {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0
           && ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

WriteOpening OpenForWriting(QFile &file, const QString &path, OutputUse use)
{
    // Not blocking while it opens, so that a FIFO without a reader fails at
    // once; a terminal named as output does not become the program's own.
    int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (use == OutputUse::Append)
        flags |= O_APPEND | O_CREAT;
    int fd = -1;
    // An open broken off by a signal (EINTR) is tried again.
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    // ENXIO on a write-only non-blocking open means a FIFO with no reader, reported as noReader.
    if (fd < 0)
        return {errno == ENXIO, QString::fromLocal8Bit(std::strerror(errno))};
    // Blocking from here on: a reader that takes its time gets every byte.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Opened by its descriptor, the file is neither truncated nor sought.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {false, file.errorString()};
    }
    return {};
}

QString WriteAtOnce(QFile &file, const QByteArray &bytes)
{
    const ssize_t written = ::write(file.handle(), bytes.constData(), static_cast<size_t>(bytes.size()));
    if (written == bytes.size())
        return {};
    if (written < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // A partial write reports both counts, for example "Only 100 of 250 bytes were written."
    return QStringLiteral("Only %1 of %2 bytes were written.").arg(written).arg(bytes.size());
}

#endif

OutputFacts OutputFactsOf(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // readOnly is set only for an existing file without its owner's write bit; the folder facts
    // come from the path's absolute folder.
    return {KindOf(path), file.exists() && !file.permission(QFileDevice::WriteOwner), folder.isDir(),
            folder.isWritable()};
}
