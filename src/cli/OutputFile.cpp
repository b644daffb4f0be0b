#include "OutputFile.h"

#include "CheckedFileWrite.h"
#include "Console.h"
#include "ExitStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString OutputFileRefusal(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("%1 is a folder.").arg(QDir::toNativeSeparators(path));
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(folder);
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("The folder %1 cannot be written.").arg(folder);
    if (file.exists() && !file.permission(QFileDevice::WriteOwner))
        return QStringLiteral("%1 is read-only.").arg(QDir::toNativeSeparators(path));
    return QString();
}

bool CanWriteOutputFile(Console &console, const QString &path)
{
    const QString refusal = OutputFileRefusal(path);
    if (!refusal.isEmpty())
        console.err(refusal);
    return refusal.isEmpty();
}

QString AppendToFile(const QString &path, const QString &text)
{
    QByteArray contents;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return existing.errorString();
        contents = existing.readAll();
    }
    return WriteFileChecked(path, contents + text.toUtf8());
}

int OutputFileFailed(Console &console, const QString &path, const QString &why)
{
    console.err(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    console.err(why);
    return ExitStatus::WrongUse;
}
