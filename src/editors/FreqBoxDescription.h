#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

class QLineEdit;

// What a screen reader says of a channel's frequency box beside its name:
// the band's limits and the row's step, and why a shown value is not the
// stored one where it is not.
void DescribeFreqBox(QLineEdit &box, const ImageBytes &image, const BandState &band, int channel, bool refused);
