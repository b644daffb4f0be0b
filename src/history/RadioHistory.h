#pragma once

#include "HistoryEntry.h"
#include "HistoryKind.h"
#include "RadioImage.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The one history folder of both programs: klv480/history in the user's data
// folder ($XDG_DATA_HOME/klv480/history on Linux).
QString HistoryFolder();

struct HistoryAddition
{
    QString path;  // the entry written
    QString error; // why nothing was kept; empty on success
};

// Keeps image bytes 0 to 127 as a new entry of the folder (made when absent),
// written with WriteFileChecked under a name no other entry has, then prunes
// entries older than keepDays (0 keeps all). `band` is the band's index the
// name shows (-1: none identified).
HistoryAddition AddToHistory(const QString &folder, HistoryKind kind, const ImageBytes &image, int band,
                             const QDateTime &now, int keepDays);

// AddToHistory into HistoryFolder(), now, pruned by the stored number of days.
HistoryAddition KeepInHistory(HistoryKind kind, const ImageBytes &image, int band);

// Removes the data files of the folder whose file time lies more than
// keepDays before `now`; 0 keeps all. Judged by age only, so a damaged or
// foreign file is never removed for what it holds.
void PruneHistory(const QString &folder, int keepDays, const QDateTime &now);

// Every data file of the folder, newest first.
QList<HistoryEntry> ListHistory(const QString &folder);
