#pragma once

#include "RadioImage.h"

#include <QString>

// The filter of the channel list dialogs.
inline const QString ChannelCsvFilter = QStringLiteral("CSV Files (*.csv)|*.csv");
inline const QString ChannelCsvExtension = QStringLiteral("csv");

// The import dialog's preset: every channel list in the folder.
QString ChannelCsvOpenPreset(const QString &folder);

// The export dialog's preset: the radio's label as file name in the folder.
QString ChannelCsvSavePreset(const QString &folder, const ImageBytes &image);
