/*
 * Builds and parses history file names. A name joins a fixed-length time, the kind word, the
 * band's list text and the radio label with "-", then adds the data file extension. Parsing checks
 * only the leading time and the kind word after it, so the band and radio parts may hold anything.
 */
#include "HistoryEntryName.h"

#include "BandPlan.h"
#include "DataFileName.h"

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-ddTHHmmss");
// The format gives 4+1+2+1+2+1+6 = 17 characters, and the parser expects a "-" right after them.
constexpr qsizetype TimeLength = 17;

// Letters, digits, "." and "-" stay; a run of anything else becomes one "_".
QString FileNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text) {
        // Only ASCII letters and digits stay, so a non-ASCII letter also becomes "_"; "UHF
        // 450-470" becomes "UHF_450-470", and "A  B" becomes "A_B".
        const bool keep = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'.' || c == u'-';
        if (keep)
            part += c;
        else if (!part.endsWith(u'_'))
            part += u'_';
    }
    // Leading and trailing "_" are stripped, so text made only of other characters gives an empty
    // part, which the caller leaves out for the radio.
    while (part.startsWith(u'_'))
        part.remove(0, 1);
    while (part.endsWith(u'_'))
        part.chop(1);
    return part;
}

} // namespace

QString HistoryBandText(int band)
{
    return IsValidBand(band) ? QString::fromLatin1(BandTable()[band].listText) : QStringLiteral("unknown band");
}

QString HistoryEntryFileName(const QDateTime &time, HistoryKind kind, int band, const ImageBytes &image, int attempt)
{
    QStringList parts{time.toString(TimeFormat), HistoryKindWord(kind), FileNamePart(HistoryBandText(band))};
    const QString radio = FileNamePart(RadioLabel(image));
    if (!radio.isEmpty())
        parts << radio;
    // The first attempt has no number; attempt 2 adds "-2" before the extension.
    if (attempt > 1)
        parts << QString::number(attempt);
    return parts.join(u'-') + u'.' + DataFileExtension;
}

std::optional<HistoryNameParts> ParseHistoryEntryFileName(const QString &fileName)
{
    // The name must carry the data file extension, be longer than 17 characters and have "-" at
    // index 17, right after the time.
    if (!HasDataFileExtension(fileName) || fileName.size() <= TimeLength + 1 || fileName.at(TimeLength) != u'-')
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(fileName.left(TimeLength), TimeFormat);
    if (!time.isValid())
        return std::nullopt;
    const QString rest = fileName.mid(TimeLength + 1);
    for (HistoryKind kind : {HistoryKind::BeforeWrite, HistoryKind::Received, HistoryKind::Sent}) {
        const QString word = HistoryKindWord(kind);
        // The word must be followed by "-" or ".", so a rest such as "sentinel" does not count as
        // sent.
        if (rest.startsWith(word) && rest.size() > word.size() && (rest.at(word.size()) == u'-' || rest.at(word.size()) == u'.'))
            return HistoryNameParts{time, kind};
    }
    return std::nullopt;
}
