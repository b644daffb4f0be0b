#pragma once

#include "modPublics.h"

// Writes the band-dependent bytes (1, 2 and the 16 channel records) and sets
// the band variables; a band outside 0 to 5 changes nothing.
void ApplyBandDefaults(ImageBytes &image, BandState &state, int band);

// The whole default image of a band, with DataSaved True.
void BuildDefaultImage(modPublics &pub, int band);

// The image side of a confirmed band change: the new band with its default
// channels, and the channel count back to 16.
void ApplyBandChange(ImageBytes &image, BandState &state, int band);
