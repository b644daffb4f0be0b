/*
 * Links channel records to the frequency box text. StoredFrequency decodes a record and classes
 * the result as shown, having no step, or not fitting the nine-character shape. TakeOverFrequency
 * snaps the typed text to the record's step and writes FreqWord only when the band check passes.
 */
#include "FreqTakeOver.h"

#include "ChannelRecord.h"
#include "FreqText.h"

#include <QRegularExpression>

namespace {

bool FitsFreqBox(const QString &text)
{
    // The text must be exactly three digits, a point and five digits. A negative or 1000-and-above
    // value, which FormatFreq leaves in another shape, fails this test.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{3}\\.[0-9]{5}$"));
    return shape.match(text).hasMatch();
}

} // namespace

StoredFreq StoredFrequency(const ImageBytes &image, const BandState &band, int channel)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<double> mhz = DecodeRxMHz(record, band, image[ImageOffset::RefDividerHigh]);
    if (!mhz)
        return {StoredFreq::Kind::NoStep, QString(), 0.0};
    const QString text = DecodedFreqText(*mhz);
    if (!FitsFreqBox(text))
        return {StoredFreq::Kind::OutOfShape, QString(), *mhz};
    return {StoredFreq::Kind::Shown, text, *mhz};
}

std::optional<TakeOverResult> TakeOverFrequency(ImageBytes &image, const BandState &band, int channel,
                                                const QString &typed)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, image[ImageOffset::RefDividerHigh]);
    if (!step)
        return std::nullopt;
    const double snapped = SnapToStep(typed, *step);
    // For example, step 0.005 and typed "150.0027": floor(30000.54) gives 30000, so the snapped
    // value is 150.0 and the box shows "150.00000" whether or not it is stored.
    TakeOverResult result{DecodedFreqText(snapped), FreqInBand(snapped, band)};
    if (result.stored) {
        // Only the two frequency bytes change; the flags and code bytes keep their values.
        const auto [high, low] = EncodeRxMHz(snapped, *step, band.IfOffsetMHz);
        const int at = ChannelRecordOffset(channel);
        image[at] = high;
        image[at + 1] = low;
    }
    return result;
}
