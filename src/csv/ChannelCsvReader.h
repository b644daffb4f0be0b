#pragma once

#include "ChannelCsvTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct csv_parser;

// Reads a channel list: RFC 4180 records (quoted fields may hold the
// separator, quotes and line breaks) separated by commas, semicolons or tabs
// (CsvSeparator), CR LF, LF or CR line ends. The first record that is not
// blank is the header. A record whose quotes do not pair up, or whose field
// count differs from the header's, is kept as unreadable with its line
// number; reading goes on at the next line. Blank records are left out.
class ChannelCsvReader
{
public:
    ChannelCsvReader();
    ~ChannelCsvReader();
    ChannelCsvReader(const ChannelCsvReader &) = delete;
    ChannelCsvReader &operator=(const ChannelCsvReader &) = delete;

    // A file's bytes, in any encoding DecodeChannelList reads.
    ChannelCsvTable read(const QByteArray &bytes);
    // Text already decoded. Given `columns`, the text has no header line
    // (a block of rows, as a spreadsheet copies them) and every record that
    // is not blank is a row of those columns.
    ChannelCsvTable readText(const QString &text, const QStringList &columns = {});

private:
    static void fieldEnded(void *data, size_t length, void *self);
    static void recordEnded(int terminator, void *self);
    void keepRecord();
    void keepUnreadable(const QString &why);

    csv_parser *m_parser;
    ChannelCsvTable m_table;
    QStringList m_fields;
    int m_line = 1;
    int m_recordLine = 1;
    bool m_headerRead = false;
    bool m_headerGiven = false;
};
