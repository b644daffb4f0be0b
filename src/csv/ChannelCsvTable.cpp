/*
 * Finds header columns by name, comparing trimmed names without regard to case, and reads a row's
 * field by that name.
 */
#include "ChannelCsvTable.h"

qsizetype ChannelCsvTable::columnIndex(const QString &name) const
{
    // When the header names a column twice, the first match wins.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool ChannelCsvTable::hasColumn(const QString &name) const
{
    return columnIndex(name) >= 0;
}

QString ChannelCsvTable::value(const ChannelCsvRow &row, const QString &name) const
{
    const qsizetype index = columnIndex(name);
    // Rows whose field count differs from the header's are kept, so a short row gives an empty
    // value for its missing columns.
    if (index < 0 || index >= row.fields.size())
        return QString();
    return row.fields.at(index).trimmed();
}
