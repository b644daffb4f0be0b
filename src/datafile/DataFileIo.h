#pragma once

#include "RadioImage.h"

#include <QByteArray>
#include <QString>

// A data file holds image bytes 0 to 127, nothing else.
constexpr int DataFileSize = ImageOffset::RadioMemorySize;

struct DataFileContents
{
    QByteArray bytes; // from the file's first byte, at most the image's 256
    QString error;    // why the file cannot be used; empty when it can
};

// Reads a data file. A file shorter than a whole data file is refused rather
// than loaded in part: an image half of one file and half of the previous
// contents would otherwise go to a radio without a word.
DataFileContents ReadDataFile(const QString &path);

// Image bytes 0 to 127: what a data file holds.
QByteArray ImageFileBytes(const ImageBytes &image);

// Writes image bytes 0 to 127 as the whole file with WriteFileChecked, so a
// failed save leaves the old file as it was. A file marked read-only is
// refused.
// Returns why the save failed; empty on success.
QString WriteDataFile(const QString &path, const ImageBytes &image);
