#pragma once

#include <QStringList>

struct LoadedImage;

// The fields in which two images differ, one line each, in image order:
// "channel 3 frequency: 150.00000 -> 151.25000". Where two different
// contents read alike, their bytes follow in hex. Byte 127, the checksum,
// is not compared.
QStringList ImageDifferences(const LoadedImage &from, const LoadedImage &to);
