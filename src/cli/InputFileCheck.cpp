#include "InputFileCheck.h"

#include "Console.h"
#include "PathKind.h"

#include <QDir>

namespace {

// What a path is that exists but is no file; empty for a file, and where the
// system does not say, which opening it will.
QString NoFile(PathKind kind)
{
    switch (kind) {
    case PathKind::Folder:
        return QStringLiteral("a folder");
    case PathKind::Device:
        return QStringLiteral("a device");
    case PathKind::Fifo:
        return QStringLiteral("a FIFO (named pipe)");
    case PathKind::Socket:
        return QStringLiteral("a socket");
    case PathKind::Missing:
    case PathKind::File:
    case PathKind::Unknown:
        break;
    }
    return QString();
}

} // namespace

bool CheckInputFile(Console &console, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::Missing) {
        console.err(QStringLiteral("File Not Found!"));
        console.err(QStringLiteral("%1 does not exist.").arg(shown));
        return false;
    }
    const QString what = NoFile(kind);
    if (what.isEmpty())
        return true;
    console.err(QStringLiteral("The file %1 could not be opened.").arg(shown));
    console.err(QStringLiteral("%1 is %2, not a file.").arg(shown, what));
    return false;
}
