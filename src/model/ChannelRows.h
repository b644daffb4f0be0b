#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

// Rearranging the channels in use, channels 1 to the channel count. A
// channel's four bytes move together: its frequency, its flags (offset bit,
// squelch type, enabled bit) and its code.

// How many channels are in use: byte 7, within 0 to 16.
int ChannelsInUse(const ImageBytes &image);

// A new channel at `channel` (0 to 15): the band's default channel, enabled,
// carrier squelch. The channels from there down move down by one and the
// count grows by one; with all 16 in use the count stays and the sixteenth
// falls off. Channels past the count keep their bytes, except the first of
// them, which the last channel in use moves into.
void InsertChannel(ImageBytes &image, int band, int channel);

// Removes a channel in use, when another is: the channels below move up by
// one and the count drops by one. The removed record goes to the place past
// the new count, disabled, as a smaller count leaves a channel.
void DeleteChannel(ImageBytes &image, int channel);

// Exchanges two channels in use.
void SwapChannels(ImageBytes &image, int first, int second);

// Orders the channels in use by receive frequency, lowest first; equal ones,
// and those without a frequency (no step) after all others, keep their order.
void SortChannelsByFrequency(ImageBytes &image, const BandState &band);
