/*
 * Picks a list's field separator from its first meaningful line. Each candidate splits that line
 * with a simple quote-aware splitter. Candidates are ranked first by whether one of the fields is
 * exactly Frequency, then by how many fields the split gives.
 */
#include "CsvSeparator.h"

#include "ChannelCsvColumns.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<char, 3> kSeparators{',', ';', '\t'};

bool IsFiller(QChar c)
{
    // Lines made only of fillers, such as ",,," or "\"\"", count as empty spreadsheet rows and are
    // passed over.
    return c.isSpace() || c == u'"' || std::count(kSeparators.cbegin(), kSeparators.cend(), c.toLatin1()) > 0;
}

QStringView FirstLine(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        if (!std::all_of(line.cbegin(), line.cend(), IsFiller))
            return line;
        // end + 1 steps over one line-end character; the empty piece between a CR and its LF is
        // all filler and is passed over on the next turn.
        start = end + 1;
    }
    // Text that is all filler gives an empty line. Every candidate then splits it into one field,
    // and the tie leaves the comma.
    return {};
}

QStringList Fields(QStringView line, char separator)
{
    // Starting with one empty field makes a line without the separator count as one field.
    QStringList fields{QString()};
    bool quoted = false;
    for (const QChar c : line) {
        // Quotes toggle the quoted state and are dropped; a doubled quote toggles twice. That is
        // enough for counting fields.
        if (c == u'"')
            quoted = !quoted;
        else if (c == QLatin1Char(separator) && !quoted)
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

bool NamesFrequency(const QStringList &fields)
{
    return std::any_of(fields.cbegin(), fields.cend(), [](const QString &field) {
        return field.trimmed().compare(CsvColumn::Frequency, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

char CsvSeparator(const QString &text)
{
    const QStringView line = FirstLine(text);
    char best = kSeparators.front();
    std::pair<bool, qsizetype> bestRank{false, 0};
    for (const char separator : kSeparators) {
        const QStringList fields = Fields(line, separator);
        const std::pair<bool, qsizetype> rank{NamesFrequency(fields), fields.size()};
        // Naming Frequency outranks any field count, and the strict comparison keeps the earlier
        // candidate on a tie. Take "Location;Frequency;Name, short": the comma gives 2 fields
        // without Frequency, the semicolon gives 3 with it, so the semicolon wins.
        if (rank > bestRank) {
            best = separator;
            bestRank = rank;
        }
    }
    return best;
}
