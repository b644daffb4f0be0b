#pragma once

#include <QStringList>

struct LoadedImage;

// What the two editors show of an image: the system data, then a table of
// the sixteen channels.
QStringList ImageInfo(const LoadedImage &loaded);
