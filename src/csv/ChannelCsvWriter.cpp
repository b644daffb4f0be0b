/*
 * Builds CSV bytes one record at a time. Fields are joined with commas, and only those that
 * NeedsQuotes picks are quoted through libcsv's csv_write.
 */
#include "ChannelCsvWriter.h"

#include <csv.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Readers, libcsv among them, drop blanks around a field that is not quoted.
bool NeedsQuotes(const QByteArray &field)
{
    // Only the comma is tested, since addRecord always separates fields with a comma.
    return field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n')
           || (!field.isEmpty() && (IsBlank(field.front()) || IsBlank(field.back())));
}

QByteArray Quoted(const QByteArray &field)
{
    // A first csv_write with no buffer returns the length the quoted field needs; the second call
    // fills an array of exactly that size. For example, ab"c becomes "ab""c", 7 bytes.
    QByteArray quoted(static_cast<qsizetype>(csv_write(nullptr, 0, field.constData(), field.size())), '\0');
    csv_write(quoted.data(), quoted.size(), field.constData(), field.size());
    return quoted;
}

} // namespace

void ChannelCsvWriter::addRecord(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_bytes += ',';
        const QByteArray field = fields.at(i).toUtf8();
        m_bytes += NeedsQuotes(field) ? Quoted(field) : field;
    }
    m_bytes += "\r\n";
}
