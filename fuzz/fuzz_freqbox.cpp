// Any text typed into a frequency box, in any band: snapping, the text shown
// and the encoding must not fail, and what is taken over stays on the step.
#include "BandPlan.h"
#include "ChannelRecord.h"
#include "FreqText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the band and, in band 1, the offset bit.
    const int band = data[0] % BandCount;
    const quint8 flags = (data[0] & 0x80) ? 0x11 : 0x01;
    const QString typed = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const BandInfo &info = BandTable()[band];
    const BandState state{qint16(band), info.ifOffsetMHz, info.lowMHz, info.highMHz};
    const ChannelRecord blank{0, flags, 0};
    const double step = *ChannelStepMHz(blank, band, info.refDividerHigh);

    const double snapped = SnapToStep(typed, step);
    QString shown = PlainDecimalText(snapped);
    FormatFreq(shown, 9);

    if (std::fabs(snapped) < 1e6) {
        const double steps = snapped / step;
        if (std::fabs(steps - std::round(steps)) > 1e-6)
            std::abort(); // left the channel step
    }
    if (FreqInBand(snapped, state)) {
        const auto [high, low] = EncodeRxMHz(snapped, step, state.IfOffsetMHz);
        const ChannelRecord stored{quint16(high * 256 + low), flags, 0};
        const std::optional<double> decoded = DecodeRxMHz(stored, state, info.refDividerHigh);
        if (!decoded || DecodedFreqText(*decoded) != shown)
            std::abort(); // the record does not give back what the box shows
    }
    return 0;
}
