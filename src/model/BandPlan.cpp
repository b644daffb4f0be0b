/*
 * Holds the table of the six bands and turns image byte 1 (the band code) and the reference
 * divider bytes into the shared BandState. BandFromReceivedImage picks a band from the code bits
 * plus a frequency decoded from bytes 2, 3, 16 and 17. BandFromOpenedImage relies only on
 * NamedBand's exact bit patterns. Both write IfOffsetMHz before anything reads it. FreqInBand and
 * RangeMessage both pass the limits through BandLimitText, so the check and the message agree on
 * the same decimal edges.
 */
#include "BandPlan.h"

#include <optional>

namespace {

const std::array<BandInfo, BandCount> kBands{{
    {"LoBand  29.7-50", 29.7F, 50.0F, 70, "Chan Step: 5kHz", "IF Freq:+70 MHz", 0xA1, 10, 0x56, 0x04},
    {"VHF 150-174", 150.0F, 174.0F, 45, "Chan Step: 5/6.25kHz", "IF Freq:+45 MHz", 0x82, 10, 0xA0, 0xA2},
    {"UHF 405-425", 405.0F, 425.0F, 45, "Chan Step: 12.5kHz", "IF Freq:+45 MHz", 0x84, 4, 0x8F, 0xF1},
    {"UHF 450-470", 450.0F, 470.0F, -45, "Chan Step: 12.5kHz", "IF Freq:-45 MHz", 0x04, 4, 0x81, 0xE1},
    {"800  806-824", 806.0F, 824.0F, 45, "Chan Step: 6.25kHz", "IF Freq:+45 MHz", 0x88, 8, 0x19, 0xE2},
    {"800  850-870", 850.0F, 870.0F, -45, "Chan Step: 6.25kHz", "IF Freq:-45 MHz", 0x08, 8, 0xFD, 0xC2},
}};

// Sets the band number and its limits but not the IF offset, which each caller assigns itself.
void SetBand(BandState &state, int band, float low, float high)
{
    state.FreqBand = static_cast<qint16>(band);
    state.BandLowMHz = low;
    state.BandHighMHz = high;
}

// The step of the image's reference divider word (bytes 2 and 3), when the
// word is a usable positive 16-bit signed number.
std::optional<double> ReferenceStepMHz(const ImageBytes &image)
{
    // A high byte of 128 or more would make the word negative as a 16-bit signed number, so it
    // gives no step. For example, bytes 0x0A and 0x00 give divider 2560 and a step of 12.8 / 2560
    // = 0.005 MHz.
    const int high = image[ImageOffset::RefDividerHigh];
    const int divider = high * 256 + image[ImageOffset::RefDividerLow];
    if (high >= 128 || divider == 0)
        return std::nullopt;
    return 12.8 / divider;
}

// A grid value computed in binary may lie a hair past a band edge that it
// equals in decimal; a tenth of a hertz is far below any channel step.
constexpr double kEdgeToleranceMHz = 1e-7;

} // namespace

const std::array<BandInfo, BandCount> &BandTable()
{
    return kBands;
}

bool IsValidBand(int band)
{
    return band >= 0 && band < BandCount;
}

// Unlike SetBand, this copies the table's IF offset and leaves FreqBand untouched; an invalid band
// leaves the state unchanged.
void SetBandVariables(BandState &state, int band)
{
    if (!IsValidBand(band))
        return;
    const BandInfo &info = kBands[band];
    state.IfOffsetMHz = info.ifOffsetMHz;
    state.BandLowMHz = info.lowMHz;
    state.BandHighMHz = info.highMHz;
}

// Bit 0x40 is tested before 0x20, and neither bit gives 45. For example, code 0xA1 has 0x20 set
// and 0x40 clear, so it gives 70.
int IfMagnitudeMHz(quint8 bandCode)
{
    if (bandCode & 0x40)
        return 48;
    if (bandCode & 0x20)
        return 70;
    return 45;
}

qint16 SignedIfOffsetMHz(quint8 bandCode)
{
    const int magnitude = IfMagnitudeMHz(bandCode);
    // Bit 0x80 makes the offset positive: 0xA1 gives +70 and 0x04 gives -45, matching the table
    // rows.
    return static_cast<qint16>((bandCode & 0x80) ? magnitude : -magnitude);
}

// The bits 0x01 to 0x08 are tested lowest first, so the lowest one set decides the family. A code
// with none of them set changes nothing. In each branch IfOffsetMHz is assigned before receiveFreq
// runs, because the lambda reads it from the state at call time.
void BandFromReceivedImage(const ImageBytes &image, BandState &state)
{
    const quint8 b = image[ImageOffset::BandCode];
    const std::optional<double> step = ReferenceStepMHz(image);
    // Without a usable step the frequency is taken as 0 less the offset,
    // which lies in none of the windows below.
    auto receiveFreq = [&](qint64 count) {
        return (step ? *step * static_cast<double>(count) : 0.0) - state.IfOffsetMHz;
    };
    // The step count from bytes 16 and 17, tested against the UHF and 800 MHz windows below.
    const qint64 word = image[16] * 256 + image[17];

    if (b & 0x01) {
        state.IfOffsetMHz = SignedIfOffsetMHz(b);
        SetBand(state, 0, 29.7F, 50.0F);
    } else if (b & 0x02) {
        state.IfOffsetMHz = SignedIfOffsetMHz(b);
        SetBand(state, 1, 136.0F, 174.0F);
    } else if (b & 0x04) {
        state.IfOffsetMHz = SignedIfOffsetMHz(b);
        // For example, code 0x84 (+45) with divider bytes 0x04, 0x00 gives step 0.0125. A word of
        // 36800 then gives 36800 * 0.0125 - 45 = 415, which is band 2. Any value outside 405 to
        // 425 falls to band 3 with its wider 450-490 limits.
        const double f = receiveFreq(word);
        if (f >= 405.0 && f <= 425.0)
            SetBand(state, 2, 405.0F, 425.0F);
        else
            SetBand(state, 3, 450.0F, 490.0F);
    } else if (b & 0x08) {
        state.IfOffsetMHz = SignedIfOffsetMHz(b);
        // The 16 stored bits are extended as StepCount does for bands 4 and 5: a high byte above
        // 127 adds 65536, otherwise 131072. A frequency in neither window keeps the old band and
        // limits, though IfOffsetMHz has already changed.
        const qint64 k = image[16] > 127 ? 1 : 2;
        const double f = receiveFreq(k * 65536 + word);
        if (f >= 806.0 && f <= 824.0)
            SetBand(state, 4, 806.0F, 824.0F);
        else if (f >= 850.0 && f <= 870.0)
            SetBand(state, 5, 850.0F, 870.0F);
    }
}

void BandFromOpenedImage(const ImageBytes &image, BandState &state)
{
    // The offset is set even when no pattern matches; the band and limits then stay as they were.
    state.IfOffsetMHz = SignedIfOffsetMHz(image[ImageOffset::BandCode]);
    if (const std::optional<int> band = NamedBand(image))
        SetBand(state, *band, kBands[*band].lowMHz, kBands[*band].highMHz);
}

std::optional<int> NamedBand(const ImageBytes &image)
{
    struct Pattern
    {
        quint8 mask;
        quint8 value;
        int band;
    };
    // The first match wins, and each pattern with bit 0x80 set comes before its 0x80-clear
    // partner, so 0x84 gives band 2 and 0x04 gives band 3. A code such as 0x85 matches the band 0
    // pattern first.
    static constexpr Pattern kPatterns[] = {
        {0x81, 0x81, 0}, {0x82, 0x82, 1}, {0x84, 0x84, 2},
        {0x84, 0x04, 3}, {0x88, 0x88, 4}, {0x88, 0x08, 5},
    };
    const quint8 b = image[ImageOffset::BandCode];
    for (const Pattern &p : kPatterns) {
        if ((b & p.mask) == p.value)
            return p.band;
    }
    return std::nullopt;
}

QString BandLimitText(float limitMHz)
{
    // With 7 significant digits in 'g' form, 29.7F prints as "29.7" rather than its longer binary
    // expansion.
    return QString::number(limitMHz, 'g', 7);
}

bool FreqInBand(double freqMHz, const BandState &state)
{
    // The limits round-trip through text, so the float 29.7F is compared as the decimal 29.7 that
    // the message shows.
    const double low = BandLimitText(state.BandLowMHz).toDouble();
    const double high = BandLimitText(state.BandHighMHz).toDouble();
    return freqMHz >= low - kEdgeToleranceMHz && freqMHz <= high + kEdgeToleranceMHz;
}

QString RangeMessage(const BandState &state)
{
    // Each edge carries a blank where a sign would stand.
    auto edge = [](float limit) {
        const QString text = BandLimitText(limit);
        // For band 0 this gives "Data must be in the range of  29.7- 50".
        return text.startsWith(u'-') ? text : QStringLiteral(" ") + text;
    };
    return QStringLiteral("Data must be in the range of ") + edge(state.BandLowMHz) + QStringLiteral("-")
           + edge(state.BandHighMHz);
}
