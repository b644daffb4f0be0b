#pragma once

#include <QString>
#include <QStringList>

// One record of a channel list, as read.
struct ChannelCsvRow
{
    int line = 0;       // the line of the file it starts on, from 1
    QStringList fields; // in the header's column order
    QString unreadable; // why the record cannot be read; empty when it can
};
