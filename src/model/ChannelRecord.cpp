#include "ChannelRecord.h"

#include "FreqText.h"

#include <cmath>

ChannelRecord ChannelRecord::read(const ImageBytes &image, int channel)
{
    const int at = ChannelRecordOffset(channel);
    ChannelRecord record;
    record.FreqWord = static_cast<quint16>(image[at] * 256 + image[at + 1]);
    record.ChanFlags = image[at + 2];
    record.CodeIndex = image[at + 3];
    return record;
}

std::optional<double> ChannelStepMHz(const ChannelRecord &record, int band, quint8 refDividerHigh)
{
    int divider = 0;
    if (band == 1)
        divider = (record.ChanFlags & ChanFlagBits::Offset) ? 2048 : 2560;
    else if (refDividerHigh >= 1 && refDividerHigh <= 127)
        divider = refDividerHigh * 256;
    else
        return std::nullopt;
    return 12.8 / divider;
}

qint64 StepCount(const ChannelRecord &record, int band)
{
    const qint64 v = record.FreqWord;
    if (band == 4 || band == 5)
        return v + (record.freqHighByte() > 127 ? 65536 : 131072);
    return v;
}

std::optional<double> DecodeRxMHz(const ChannelRecord &record, const BandState &band, quint8 refDividerHigh)
{
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, refDividerHigh);
    if (!step)
        return std::nullopt;
    return static_cast<double>(StepCount(record, band.FreqBand)) * *step - band.IfOffsetMHz;
}

double SnapToStep(const QString &text, double stepMHz)
{
    const double f = NumericValue(text);
    // The small addend, in units of one step, keeps a value that already lies
    // on the grid on its own step despite binary rounding.
    const double count = std::floor(f / stepMHz + 0.00001);
    return count * stepMHz;
}

std::pair<quint8, quint8> EncodeRxMHz(double freqMHz, double stepMHz, qint16 ifOffsetMHz)
{
    // The quotient is not exact in binary, so it is rounded, never truncated.
    const double quotient = (freqMHz + ifOffsetMHz) / stepMHz;
    // Only range-checked frequencies are encoded; anything that is no count at
    // all must still not reach llround, whose result would be undefined.
    if (!std::isfinite(quotient) || std::fabs(quotient) > 1e15)
        return {0, 0};
    const qint64 n = std::llround(quotient);
    return {static_cast<quint8>((n & 0xFF00) >> 8), static_cast<quint8>(n & 0xFF)};
}
