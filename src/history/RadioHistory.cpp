/*
 * Writes, prunes and lists the history folder's data files. AddToHistory claims a fresh name by
 * creating the file with NewOnly, so two programs keeping in the same second get different attempt
 * numbers. It then writes the image into that file and prunes by age. ListHistory reads every data
 * file and sorts them newest first.
 */
#include "RadioHistory.h"

#include "DataFileIo.h"
#include "DataFileName.h"
#include "HistoryEntryName.h"
#include "HistorySettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Two programs may keep a setup in the same second: the first to create the
// name owns it, the other takes the next number.
constexpr int MaxAttempts = 100;

QStringList DataFilesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    // The wildcard match is checked again with HasDataFileExtension, so only names that check
    // accepts are listed.
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.") + DataFileExtension}, QDir::Files)) {
        if (HasDataFileExtension(file.fileName()))
            paths << file.filePath();
    }
    return paths;
}

} // namespace

QString HistoryFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("klv480/history"));
}

HistoryAddition AddToHistory(const QString &folder, HistoryKind kind, const ImageBytes &image, int band,
                             const QDateTime &now, int keepDays)
{
    if (!QDir().mkpath(folder))
        return {QString(), QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder))};
    const QDir dir(folder);
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const QString path = dir.filePath(HistoryEntryFileName(now, kind, band, image, attempt));
        QFile claim(path);
        // NewOnly fails on an existing file, so a taken name moves on to the next attempt; any
        // other open failure ends with its reason.
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (claim.exists())
                continue;
            return {QString(), claim.errorString()};
        }
        // The empty file only claims the name; a failed write removes it again.
        claim.close();
        const QString failure = WriteDataFile(path, image);
        if (!failure.isEmpty()) {
            QFile::remove(path);
            return {QString(), failure};
        }
        // Pruning follows only a successful write.
        PruneHistory(folder, keepDays, now);
        return {path, QString()};
    }
    // After 100 taken names, nothing is written.
    return {QString(), QStringLiteral("Every name for this entry is taken.")};
}

HistoryAddition KeepInHistory(HistoryKind kind, const ImageBytes &image, int band)
{
    return AddToHistory(HistoryFolder(), kind, image, band, QDateTime::currentDateTime(), HistoryKeepDays());
}

void PruneHistory(const QString &folder, int keepDays, const QDateTime &now)
{
    // Zero or a negative count keeps everything.
    if (keepDays <= 0)
        return;
    // With keepDays 365, files last modified more than 365 days before `now` go; the file time
    // counts, not the time in the name.
    const QDateTime oldest = now.addDays(-keepDays);
    for (const QString &path : DataFilesIn(folder)) {
        if (QFileInfo(path).lastModified() < oldest)
            QFile::remove(path);
    }
}

QList<HistoryEntry> ListHistory(const QString &folder)
{
    QList<HistoryEntry> entries;
    for (const QString &path : DataFilesIn(folder))
        entries << ReadHistoryEntry(path);
    // Entries of one second (a read before a write, the write, its
    // read-back) follow the order their files were written in.
    std::stable_sort(entries.begin(), entries.end(), [](const HistoryEntry &a, const HistoryEntry &b) {
        // Newer name time first, then newer file time, and finally the path in descending order,
        // so equal entries still get a fixed order.
        if (a.time != b.time)
            return a.time > b.time;
        return a.written != b.written ? a.written > b.written : a.path > b.path;
    });
    return entries;
}
