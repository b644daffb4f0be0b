#include "CheckedSettingsChange.h"

#include "CheckedFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Unreadable(const QString &path)
{
    return QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path));
}

// The store's file with `change` applied, formed by QSettings in a scratch
// copy so that its own format and escaping stay exactly as they were.
QString DraftContents(const QString &path, const std::function<void(QSettings &)> &change, QByteArray &contents)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return scratch.errorString();
    const QString draftPath = scratch.filePath(QStringLiteral("draft.conf"));
    if (QFile::exists(path) && !QFile::copy(path, draftPath))
        return Unreadable(path);
    {
        QSettings draft(draftPath, QSettings::IniFormat);
        change(draft);
        draft.sync();
        if (draft.status() != QSettings::NoError)
            return QStringLiteral("The new settings could not be formed in %1.")
                .arg(QDir::toNativeSeparators(scratch.path()));
    }
    QFile drafted(draftPath);
    if (!drafted.exists())
        return {}; // nothing left to store: an empty file
    if (!drafted.open(QIODevice::ReadOnly))
        return drafted.errorString();
    contents = drafted.readAll();
    return {};
}

// QSettings keeps what it read of a file and reads it again only when the
// file's size or modification time (to the millisecond) differs. A new file of
// the old size written within the same millisecond would be taken for the old
// one, so its time is moved past the old file's.
void MarkAsNewer(const QString &path, const QDateTime &previous)
{
    QFile file(path);
    if (previous.isValid() && file.fileTime(QFileDevice::FileModificationTime) <= previous
        && file.open(QIODevice::ReadWrite))
        file.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime);
}

// The Windows registry (and the macOS property lists) are written by the
// system, with no file of ours to lose.
bool IsIniFile(const QSettings &store)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return store.format() == QSettings::IniFormat;
#else
    Q_UNUSED(store);
    return true;
#endif
}

} // namespace

QString ChangeSettingsChecked(QSettings &store, const std::function<void(QSettings &)> &change)
{
    if (!IsIniFile(store)) {
        change(store);
        store.sync();
        return store.status() == QSettings::NoError ? QString() : QStringLiteral("The settings could not be stored.");
    }
    const QString path = store.fileName();
    QByteArray contents;
    if (const QString error = DraftContents(path, change, contents); !error.isEmpty())
        return error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    const QDateTime previous = QFileInfo(path).lastModified();
    if (const QString error = WriteFileChecked(path, contents); !error.isEmpty())
        return error;
    MarkAsNewer(path, previous);
    return {};
}
