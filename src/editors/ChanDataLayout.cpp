/*
 * Derives the editor's outer height from a clamped channel count: 4 channels give 1335 + 4 × 360 =
 * 2775 twips.
 */
#include "ChanDataLayout.h"

#include "ChannelRecord.h"

#include <algorithm>

int ChanDataOuterHeightTwips(int channelCount)
{
    return 1335 + ChanDataTwips::RowPitch * std::clamp(channelCount, 0, ChannelTotal);
}
