#pragma once

#include "ChannelCsvTable.h"

#include <QByteArray>

struct csv_parser;

// Reads a channel list: RFC 4180 records (quoted fields may hold commas,
// quotes and line breaks), UTF-8 with or without a byte-order mark, CR LF or
// LF line ends. The first record that is not blank is the header. A record
// whose quotes do not pair up, or whose field count differs from the
// header's, is kept as unreadable with its line number; reading goes on at
// the next line. Blank records are left out.
class ChannelCsvReader
{
public:
    ChannelCsvReader();
    ~ChannelCsvReader();
    ChannelCsvReader(const ChannelCsvReader &) = delete;
    ChannelCsvReader &operator=(const ChannelCsvReader &) = delete;

    ChannelCsvTable read(const QByteArray &bytes);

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
};
