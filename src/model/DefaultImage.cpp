/*
 * Builds default images for a band. ApplyBandDefaults writes the band code, the divider high byte
 * and sixteen identical default channel records, then sets the band variables. BuildDefaultImage
 * zeroes the whole image first, then fills the fixed bytes and the radio name. ApplyBandChange
 * keeps every other byte and only resets the count.
 */
#include "DefaultImage.h"

#include "ChannelRecord.h"

#include <algorithm>

void ApplyBandDefaults(ImageBytes &image, BandState &state, int band)
{
    if (!IsValidBand(band))
        return;
    // SetBandVariables leaves FreqBand alone; ApplyBandChange sets it before calling this
    // function.
    SetBandVariables(state, band);
    const BandInfo &info = BandTable()[band];
    image[ImageOffset::BandCode] = info.bandCode;
    image[ImageOffset::RefDividerHigh] = info.refDividerHigh;
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const int at = ChannelRecordOffset(channel);
        image[at] = info.defaultFreqHigh;
        image[at + 1] = info.defaultFreqLow;
        image[at + 2] = ChanFlagBits::Enabled;
        image[at + 3] = 0;
    }
}

void BuildDefaultImage(modPublics &pub, int band)
{
    ImageBytes &image = pub.RadioImage;
    image.fill(0);
    ApplyBandDefaults(image, pub.Band, band);
    image[0] = 0;
    image[ImageOffset::RefDividerLow] = 0;
    image[ImageOffset::ScanSpeed] = 5;
    image[ImageOffset::CtcssDwell] = 25;
    image[ImageOffset::DcsDwell] = 34;
    image[ImageOffset::ChannelCount] = 16;
    std::copy_n(DefaultRadioFileName, ImageOffset::RadioFileNameLength,
                image.begin() + ImageOffset::RadioFileName);
    // A freshly built default image counts as saved.
    pub.DataSaved = true;
}

void ApplyBandChange(ImageBytes &image, BandState &state, int band)
{
    if (!IsValidBand(band))
        return;
    state.FreqBand = static_cast<qint16>(band);
    ApplyBandDefaults(image, state, band);
    // The count goes back to 16 because all sixteen records now hold the band's default channel.
    image[ImageOffset::ChannelCount] = 16;
}
