#pragma once

#include <QByteArray>
#include <QStringList>

// Writes records as RFC 4180 asks: UTF-8, CR LF after every record, and a
// field in quotes (its quotes doubled) only where it holds a comma, a quote
// or a line break, or begins or ends with a blank.
class ChannelCsvWriter
{
public:
    void addRecord(const QStringList &fields);
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
