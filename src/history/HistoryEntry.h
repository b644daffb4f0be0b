#pragma once

#include "HistoryKind.h"
#include "RadioImage.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One file of the history folder as the history window lists it. A file that
// is not a whole data file is listed too, as unreadable, with the reason.
struct HistoryEntry
{
    QString path;
    QDateTime time;                  // from its name, else the file's own time
    QDateTime written;               // the file's own time, finer than the name's second
    std::optional<HistoryKind> kind; // none: a file not named as an entry
    QString unreadable;              // empty when the file is a whole data file
    ImageBytes image{};
    int band = -1;                   // as Open identifies it; -1: none
    QString radioName;
    int channelCount = 0;

    bool readable() const { return unreadable.isEmpty(); }
};

HistoryEntry ReadHistoryEntry(const QString &path);
