/*
 * Parses channel-list text into a ChannelCsvTable by feeding libcsv one byte at a time. libcsv
 * calls fieldEnded for each field, which collects it into m_fields, and recordEnded at each record
 * end, which hands the fields to keepRecord. keepRecord drops blank records and takes the first
 * non-blank one as the header, unless readText was given columns. It also marks any row whose
 * field count differs from the header's. A parse error goes to keepUnreadable; the parser is then
 * reset and input is skipped to the next line end. readText resets every member first, so one
 * reader can read several texts in turn.
 */
#include "ChannelCsvReader.h"

#include "ChannelCsvColumns.h"
#include "ChannelListText.h"
#include "CsvSeparator.h"

#include <csv.h>

#include <utility>

namespace {

// libcsv's parser states that matter here.
constexpr int RowNotBegun = 0;
constexpr int FieldBegun = 2;

bool IsBlank(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

ChannelCsvReader::ChannelCsvReader() : m_parser(new csv_parser)
{
    // Strict: a quote inside an unquoted field, or text after a closing
    // quote, is an error rather than something to guess at.
    csv_init(m_parser, CSV_STRICT);
}

ChannelCsvReader::~ChannelCsvReader()
{
    csv_free(m_parser);
    delete m_parser;
}

// `self` is the reader that readText passes to csv_parse; `length` bounds the copy of the field's
// bytes.
void ChannelCsvReader::fieldEnded(void *data, size_t length, void *self)
{
    auto *reader = static_cast<ChannelCsvReader *>(self);
    reader->m_fields << QString::fromUtf8(static_cast<const char *>(data), static_cast<qsizetype>(length));
}

void ChannelCsvReader::recordEnded(int, void *self)
{
    static_cast<ChannelCsvReader *>(self)->keepRecord();
}

void ChannelCsvReader::keepRecord()
{
    // std::exchange empties m_fields for the next record before any early return below.
    const QStringList fields = std::exchange(m_fields, {});
    if (IsBlank(fields))
        return;
    if (!m_headerRead) {
        m_headerRead = true;
        m_table.columns = fields;
        return;
    }
    // The row carries the line its record began on. For a quoted field holding line breaks, that
    // can be earlier than m_line.
    ChannelCsvRow row{m_recordLine, fields, QString()};
    if (fields.size() != m_table.columns.size()) {
        // The wording tells a column list given by the caller apart from a header read from the
        // text.
        const QString where = m_headerGiven ? QStringLiteral("the list has") : QStringLiteral("the first line names");
        row.unreadable = QStringLiteral("it has %1 fields where %2 %3 columns")
                             .arg(fields.size())
                             .arg(where)
                             .arg(m_table.columns.size());
    }
    m_table.rows << row;
}

void ChannelCsvReader::keepUnreadable(const QString &why)
{
    // Fields gathered before the error are dropped. An error in the header still uses up the
    // header slot, leaving no columns. Without given columns, readText then reports that no
    // Frequency column is named.
    m_fields.clear();
    if (!m_headerRead) {
        // A header that cannot be read names no columns at all.
        m_headerRead = true;
        return;
    }
    m_table.rows << ChannelCsvRow{m_recordLine, {}, why};
}

ChannelCsvTable ChannelCsvReader::read(const QByteArray &bytes)
{
    // Text that fails to decode is never parsed; the table carries only the decoder's error.
    const ChannelListText decoded = DecodeChannelList(bytes);
    if (!decoded.error.isEmpty()) {
        ChannelCsvTable table;
        table.error = decoded.error;
        return table;
    }
    return readText(decoded.text);
}

ChannelCsvTable ChannelCsvReader::readText(const QString &text, const QStringList &columns)
{
    m_table = ChannelCsvTable();
    m_table.columns = columns;
    m_fields.clear();
    m_line = 1;
    m_recordLine = 1;
    m_headerGiven = !columns.isEmpty();
    m_headerRead = m_headerGiven;
    // csv_fini with null callbacks resets the parser without handing on anything a previous read
    // left in it.
    csv_fini(m_parser, nullptr, nullptr, nullptr);
    // The separator is chosen once, from the whole text, before any byte is parsed.
    csv_set_delim(m_parser, static_cast<unsigned char>(CsvSeparator(text)));

    // One byte at a time, so that every record knows the line it starts on
    // and a broken record can be skipped to the end of its line.
    const QByteArray bytes = text.toUtf8();
    bool skipping = false;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (!skipping) {
            // Parser state 0 means no record is under way, so this byte starts a record and its
            // line is noted.
            if (m_parser->pstate == RowNotBegun)
                m_recordLine = m_line;
            // csv_parse returns the number of bytes it took; anything but 1 here is a strict-mode
            // error.
            if (csv_parse(m_parser, &c, 1, fieldEnded, recordEnded, this) != 1) {
                keepUnreadable(QStringLiteral("its quotes do not pair up"));
                csv_fini(m_parser, nullptr, nullptr, nullptr);
                skipping = true;
            }
        }
        // CR LF counts as one line end, counted at the LF; a lone CR counts by itself. For
        // "a\r\nb" the CR is passed over and the LF moves m_line to 2. Any line end stops
        // skipping.
        if (c == '\n' || (c == '\r' && (i + 1 == size || bytes.at(i + 1) != '\n'))) {
            ++m_line;
            skipping = false;
        }
    }
    // A quoted field still open at the end is reported and discarded. Otherwise csv_fini with
    // callbacks ends the last record, so text without a final line end still yields its last row.
    if (m_parser->pstate == FieldBegun && m_parser->quoted) {
        keepUnreadable(QStringLiteral("a quoted field is not closed"));
        csv_fini(m_parser, nullptr, nullptr, nullptr);
    } else {
        csv_fini(m_parser, fieldEnded, recordEnded, this);
    }

    // Only a header read from the text is checked; given columns are taken as they are. Clearing
    // the rows leaves the error as the table's only content.
    if (!m_headerGiven && !m_table.hasColumn(CsvColumn::Frequency)) {
        m_table.rows.clear();
        m_table.error = QStringLiteral("Its first line names no Frequency column, so it holds no channel list.");
    }
    return m_table;
}
