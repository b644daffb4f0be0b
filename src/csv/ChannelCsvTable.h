#pragma once

#include "ChannelCsvRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// A channel list as read: the header's column names and the records below it.
class ChannelCsvTable
{
public:
    QString error; // why the file holds no channel list at all; empty when it does
    QStringList columns;
    QList<ChannelCsvRow> rows;

    // Whether the header names the column; names compare without regard to
    // case or surrounding blanks.
    bool hasColumn(const QString &name) const;
    // The row's field of the named column, blanks around it removed; empty
    // for a column the header does not name.
    QString value(const ChannelCsvRow &row, const QString &name) const;

private:
    qsizetype columnIndex(const QString &name) const;
};
