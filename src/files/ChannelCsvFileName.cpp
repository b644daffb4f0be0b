/*
 * Builds the channel list dialogs' preset paths in a folder: a *.csv pattern to open, the radio's
 * label to save.
 */
#include "ChannelCsvFileName.h"

#include "DataFileName.h"

#include <QDir>

QString ChannelCsvOpenPreset(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("*.") + ChannelCsvExtension);
}

QString ChannelCsvSavePreset(const QString &folder, const ImageBytes &image)
{
    return QDir(folder).filePath(RadioLabel(image) + u'.' + ChannelCsvExtension);
}
