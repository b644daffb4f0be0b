/*
 * Builds one history list entry from a file. The time and kind come from the file name when it
 * parses; otherwise the time is the file's own and there is no kind. The file's bytes then give
 * the image, band, trimmed radio name and channel count. An unreadable file returns with only
 * those name fields and the reason.
 */
#include "HistoryEntry.h"

#include "BandPlan.h"
#include "DataFileIo.h"
#include "HistoryEntryName.h"
#include "SysDataFields.h"

#include <QFileInfo>

#include <algorithm>

HistoryEntry ReadHistoryEntry(const QString &path)
{
    HistoryEntry entry;
    entry.path = path;
    const QFileInfo file(path);
    const std::optional<HistoryNameParts> name = ParseHistoryEntryFileName(file.fileName());
    entry.written = file.lastModified();
    entry.time = name ? name->time : entry.written;
    if (name)
        entry.kind = name->kind;

    const DataFileContents contents = ReadDataFile(path);
    if (!contents.error.isEmpty()) {
        entry.unreadable = contents.error;
        return entry;
    }
    std::copy(contents.bytes.cbegin(), contents.bytes.cend(), entry.image.begin());
    BandState band;
    // The band starts at -1, the entry's value for none identified.
    band.FreqBand = -1;
    BandFromOpenedImage(entry.image, band);
    entry.band = band.FreqBand;
    entry.radioName = NameFieldText(entry.image).trimmed();
    entry.channelCount = entry.image[ImageOffset::ChannelCount];
    return entry;
}
