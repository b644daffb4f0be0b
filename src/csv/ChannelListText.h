#pragma once

#include <QByteArray>
#include <QString>

// The text of a channel list file, as spreadsheets save it: UTF-8 with or
// without a byte-order mark, or UTF-16 (either byte order) with one, as
// "Unicode text" is saved; UTF-32 with one is read too.
struct ChannelListText
{
    QString text;  // without the byte-order mark
    QString error; // why the bytes hold no text to read; empty when they do
};

// A file without a byte-order mark is read as UTF-8. One holding nothing but
// blanks is empty; one with a zero character is not text.
ChannelListText DecodeChannelList(const QByteArray &bytes);
