#pragma once

#include "RadioImage.h"

#include <QByteArray>

// The image as bytes, so that a failed comparison shows where it differs.
inline QByteArray AsBytes(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<qsizetype>(image.size()));
}
