/*
 * Turns a channel list into tab-separated text by reading it with ChannelCsvReader and writing the
 * header and then each row as one line.
 */
#include "TabSeparatedChannels.h"

#include "ChannelCsvReader.h"

#include <QStringList>

namespace {

QString TabField(QString field)
{
    if (!field.contains(u'\t') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    // For example, a"b becomes "a""b", with its quote doubled and the whole field quoted.
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString TabLine(const QStringList &fields)
{
    QStringList line;
    for (const QString &field : fields)
        line << TabField(field);
    // Every line, the last one included, ends with a newline.
    return line.join(u'\t') + u'\n';
}

} // namespace

QString TabSeparatedChannels(const QByteArray &channelList)
{
    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(channelList);
    QString text = TabLine(table.columns);
    for (const ChannelCsvRow &row : table.rows)
        text += TabLine(row.fields);
    return text;
}
