/*
 * Fits a frequency typed in a channel list onto the image's band. FitFrequency parses the text and
 * picks the channel step; in band 1 it also chooses the offset bit by which step the value lies
 * on. It then snaps the typed text down onto that step, checks the band range and encodes the
 * result into the record's two frequency bytes. Each failure returns at once with a refusal,
 * leaving the later fields at their defaults.
 */
#include "FrequencyFit.h"

#include "ChannelRecord.h"
#include "CsvDecimal.h"

#include <QStringList>

#include <cmath>

namespace {

// The same allowance the band check gives a grid value computed in binary.
constexpr double kSameMHz = 1e-7;

bool OnGrid(const QString &text, double value, double stepMHz)
{
    // SnapToStep works from the typed text. The value is on the grid when snapping moves it by no
    // more than kSameMHz.
    return std::fabs(SnapToStep(text, stepMHz) - value) <= kSameMHz;
}

std::optional<double> StepOf(bool offsetBit, const BandState &band, quint8 refDividerHigh)
{
    ChannelRecord record;
    // A bare record whose only flag is the offset bit asks ChannelStepMHz for the step under
    // either setting.
    record.ChanFlags = offsetBit ? ChanFlagBits::Offset : 0;
    return ChannelStepMHz(record, band.FreqBand, refDividerHigh);
}

// The bands whose table range holds the frequency, by list text.
QStringList BandsHolding(double freqMHz, int except)
{
    QStringList names;
    for (int b = 0; b < BandCount; ++b) {
        BandState other;
        other.FreqBand = static_cast<qint16>(b);
        // SetBandVariables fills in each band's range so FreqInBand can test it; the band being
        // imported into is left out.
        SetBandVariables(other, b);
        if (b != except && FreqInBand(freqMHz, other))
            names << QStringLiteral("\"%1\"").arg(QString::fromLatin1(BandTable()[b].listText));
    }
    return names;
}

} // namespace

bool FrequencyFit::snapped() const
{
    // A difference within 1e-7 MHz counts as taken as it is.
    return std::fabs(snappedMHz - fileMHz) > kSameMHz;
}

QString BandRangeText(const BandState &band)
{
    return BandLimitText(band.BandLowMHz) + u'-' + BandLimitText(band.BandHighMHz) + QStringLiteral(" MHz");
}

FrequencyFit FitFrequency(const QString &text, const BandState &band, quint8 refDividerHigh)
{
    FrequencyFit fit;
    if (text.trimmed().isEmpty()) {
        fit.refusal = QStringLiteral("no frequency");
        return fit;
    }
    const std::optional<double> value = CsvDecimal(text);
    if (!value) {
        fit.refusal = QStringLiteral("the frequency \"%1\" is not a number").arg(text.trimmed());
        return fit;
    }
    fit.fileMHz = *value;
    const QString typed = text.trimmed();

    bool offsetBit = false;
    // The offset bit is set only when the value lies on the fine step and not on the coarse one. A
    // value on both keeps the bit clear. Outside band 1, fit.offsetBit stays unset, and
    // ApplyChannelImport then keeps the record's bit.
    if (band.FreqBand == 1) {
        const std::optional<double> fine = StepOf(true, band, refDividerHigh);
        const std::optional<double> coarse = StepOf(false, band, refDividerHigh);
        offsetBit = fine && coarse && OnGrid(typed, *value, *fine) && !OnGrid(typed, *value, *coarse);
        fit.offsetBit = offsetBit;
    }
    const std::optional<double> step = StepOf(offsetBit, band, refDividerHigh);
    if (!step) {
        fit.refusal = QStringLiteral("the image's divider byte gives no channel step");
        return fit;
    }
    fit.stepMHz = *step;
    fit.snappedMHz = SnapToStep(typed, *step);
    // The band check uses the snapped value, so the range is judged after the move down onto the
    // step.
    if (!FreqInBand(fit.snappedMHz, band)) {
        fit.refusal = QStringLiteral("%1 MHz is outside the band, %2")
                          .arg(typed, BandRangeText(band));
        // Other bands are tested with the typed value, since this band's step says nothing about
        // theirs.
        const QStringList others = BandsHolding(*value, band.FreqBand);
        if (!others.isEmpty())
            fit.refusal += QStringLiteral("; it lies in band %1").arg(others.join(QStringLiteral(" and ")));
        return fit;
    }
    // The band's IF offset goes into the encoding along with the step.
    const auto [high, low] = EncodeRxMHz(fit.snappedMHz, *step, band.IfOffsetMHz);
    fit.freqHigh = high;
    fit.freqLow = low;
    return fit;
}
