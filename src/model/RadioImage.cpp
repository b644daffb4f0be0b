/*
 * Sums bytes 0 to 126 and keeps only the low eight bits.
 */
#include "RadioImage.h"

quint8 ImageChecksum(const ImageBytes &image)
{
    unsigned sum = 0;
    for (int i = 0; i < ImageOffset::Checksum; ++i)
        sum += image[i];
    return static_cast<quint8>(sum & 0xFF);
}
