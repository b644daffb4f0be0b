#pragma once

#include "HistoryKind.h"
#include "RadioImage.h"

#include <QDateTime>
#include <QString>

#include <optional>

// An entry's file name sorts by time and says what it holds:
// "2026-12-13T101502-received-UHF_450-470-TORVALE_COMMS.K48". The band is
// its index in the band table (-1: none identified); characters that are
// unsafe or awkward in file names become "_". `attempt` 2 and later add a
// numbered suffix, for two programs keeping a setup in the same second.
QString HistoryEntryFileName(const QDateTime &time, HistoryKind kind, int band, const ImageBytes &image,
                             int attempt = 1);

struct HistoryNameParts
{
    QDateTime time;
    HistoryKind kind;
};

// The time and kind of an entry's file name; none for any other name.
std::optional<HistoryNameParts> ParseHistoryEntryFileName(const QString &fileName);

// The band's list text ("UHF 450-470"), or "unknown band".
QString HistoryBandText(int band);
