#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QtGlobal>

#include <optional>
#include <utility>

constexpr int ChannelTotal = 16;

namespace ChanFlagBits {
constexpr quint8 Enabled = 0x01;
constexpr quint8 SquelchType = 0x0E;
constexpr quint8 Offset = 0x10; // band 1 only: the 6.25 kHz step
} // namespace ChanFlagBits

// One channel's four bytes: FreqWord high and low byte, flags, code position.
struct ChannelRecord
{
    quint16 FreqWord = 0;
    quint8 ChanFlags = 0;
    quint8 CodeIndex = 0;

    static ChannelRecord read(const ImageBytes &image, int channel);
    quint8 freqHighByte() const { return static_cast<quint8>(FreqWord >> 8); }
    bool enabled() const { return ChanFlags & ChanFlagBits::Enabled; }
};

// Image offset of the first byte of channel 0 to 15.
constexpr int ChannelRecordOffset(int channel)
{
    return ImageOffset::FirstChannelRecord + 4 * channel;
}

// The channel step; none when the image's divider byte gives no usable
// divider (0, or 128 and more, which overflows the 16-bit signed divider).
std::optional<double> ChannelStepMHz(const ChannelRecord &record, int band, quint8 refDividerHigh);

// The synthesizer step count N, with the 800 MHz bands' extension of the
// 16 stored bits.
qint64 StepCount(const ChannelRecord &record, int band);

// Receive frequency in MHz; none when the record has no usable step.
std::optional<double> DecodeRxMHz(const ChannelRecord &record, const BandState &band, quint8 refDividerHigh);

// The typed text moved down onto the step grid.
double SnapToStep(const QString &text, double stepMHz);

// The two FreqWord bytes for a frequency on the grid; bits above 15 are dropped.
std::pair<quint8, quint8> EncodeRxMHz(double freqMHz, double stepMHz, qint16 ifOffsetMHz);
