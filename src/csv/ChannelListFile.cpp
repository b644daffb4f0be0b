#include "ChannelListFile.h"

#include <QFile>

namespace {

// Far more than any channel list; a larger file is something else.
constexpr qint64 kLargestList = 16 * 1024 * 1024;

} // namespace

ChannelListFile ReadChannelListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArray(), file.errorString()};
    if (file.size() > kLargestList)
        return {QByteArray(), QStringLiteral("The file holds %1 bytes, too many for a channel list.").arg(file.size())};
    ChannelListFile list{file.readAll(), QString()};
    if (file.error() != QFileDevice::NoError)
        list.error = file.errorString();
    return list;
}
