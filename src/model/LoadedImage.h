#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

// A data file as the window program's Open takes it in: the image, and the
// band it names (the band in use where byte 1 names none).
struct LoadedImage
{
    ImageBytes image{};
    BandState band;
};
