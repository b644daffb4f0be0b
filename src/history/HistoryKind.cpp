/*
 * Maps each history kind to its file-name word and display text through one table. A kind is
 * looked up by indexing the table with its enum value, so the rows must stay in the enum's order.
 * A word is turned back into a kind by searching the rows.
 */
#include "HistoryKind.h"

#include <array>

namespace {

struct KindNames
{
    HistoryKind kind;
    const char *word;
    const char *text;
};

constexpr std::array<KindNames, 3> Names{{
    {HistoryKind::Received, "received", "Read from radio"},
    {HistoryKind::Sent, "sent", "Sent to radio"},
    {HistoryKind::BeforeWrite, "before-write", "Old setup before sending"},
}};

const KindNames &NamesOf(HistoryKind kind)
{
    // Received, Sent and BeforeWrite are 0, 1 and 2, matching the rows in that order.
    return Names[static_cast<size_t>(kind)];
}

} // namespace

QString HistoryKindWord(HistoryKind kind)
{
    return QString::fromLatin1(NamesOf(kind).word);
}

std::optional<HistoryKind> HistoryKindFromWord(const QString &word)
{
    for (const KindNames &names : Names) {
        if (word == QLatin1String(names.word))
            return names.kind;
    }
    // A word no row has gives none.
    return std::nullopt;
}

QString HistoryKindText(HistoryKind kind)
{
    return QString::fromLatin1(NamesOf(kind).text);
}
