#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a channel list file, as import takes them in.
struct ChannelListFile
{
    QByteArray bytes;
    QString error; // why the file cannot be read; empty when it can
};

// Reads the whole file; a file far larger than any channel list is refused
// unread, as something else.
ChannelListFile ReadChannelListFile(const QString &path);
