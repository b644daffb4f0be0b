#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

class QComboBox;
struct ChannelRow;

// Shows a channel's record in its row as the window's opening does: the
// frequency, the offset bit (band 1), the squelch type and code, and the row
// itself only when the channel is enabled. Values from outside that the
// controls cannot hold are shown for what they are and left in the record.
void ShowChannelRecord(const ChannelRow &controls, const ImageBytes &image, const BandState &band, int channel);

// The code list after the user picked a type position: that type's list
// with the kept position selected ("----" alone and closed for Carrier).
// Returns the selected position.
int ShowCodesOfPickedType(QComboBox &codes, int typePosition, int rememberedPosition);
