/*
 * Takes snapshots of the radio image and band, and compares them. Bands compare by frequency band,
 * IF offset and both band limits.
 */
#include "ImageState.h"

#include "modPublics.h"

ImageState ImageState::of(const modPublics &pub)
{
    return {pub.RadioImage, pub.Band};
}

bool ImageState::operator==(const ImageState &other) const
{
    return image == other.image && SameBand(band, other.band);
}

bool SameBand(const BandState &a, const BandState &b)
{
    return a.FreqBand == b.FreqBand && a.IfOffsetMHz == b.IfOffsetMHz && a.BandLowMHz == b.BandLowMHz
           && a.BandHighMHz == b.BandHighMHz;
}
