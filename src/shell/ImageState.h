#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

struct modPublics;

// The image and the band variables as a step of the history finds or leaves
// them.
struct ImageState
{
    ImageBytes image{};
    BandState band;

    static ImageState of(const modPublics &pub);
    bool operator==(const ImageState &other) const;
};

bool SameBand(const BandState &a, const BandState &b);
