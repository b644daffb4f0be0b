#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QByteArray>

// Channels 1 to the image's channel count as a channel list: the header,
// then one record a channel, UTF-8 with CR LF line ends. A record whose
// divider byte gives no step has an empty frequency.
QByteArray ExportChannelsCsv(const ImageBytes &image, const BandState &band);
