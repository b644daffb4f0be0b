/*
 * Replaces a file through QSaveFile, which writes to a temporary file and renames it into place at
 * commit, then reads the result back so that success means the bytes on disk match.
 */
#include "CheckedFileWrite.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString ReadBackMismatch(const QString &path, const QByteArray &contents)
{
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return written.errorString();
    if (written.readAll() != contents)
        return QStringLiteral("The file on disk does not hold what was written.");
    return {};
}

} // namespace

QString WriteFileChecked(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A short write discards the temporary file instead of committing it, so the old file stays
    // untouched.
    if (file.write(contents) != contents.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return ReadBackMismatch(path, contents);
}
