/*
 * Builds the frequency box's accessible description from the band limits and the record's channel
 * step, and puts in front of it the reason a shown value differs from the stored one.
 */
#include "FreqBoxDescription.h"

#include "ChannelRecord.h"
#include "FreqText.h"

#include <QLineEdit>

namespace {

QString AllowedText(const BandState &band, double stepMHz)
{
    return QStringLiteral("Allowed: %1 to %2 MHz, in steps of %3 kHz.")
        .arg(BandLimitText(band.BandLowMHz), BandLimitText(band.BandHighMHz), PlainDecimalText(stepMHz * 1000));
}

} // namespace

void DescribeFreqBox(QLineEdit &box, const ImageBytes &image, const BandState &band, int channel, bool refused)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, image[ImageOffset::RefDividerHigh]);
    // Without a step the tooltip gives the reason, and nothing can be entered.
    if (!step) {
        box.setAccessibleDescription(box.toolTip());
        return;
    }
    QString text = AllowedText(band, *step);
    // A refusal takes precedence over the tooltip; a non-empty tooltip here is the stored value
    // that ShowFrequency could not put in the box.
    if (refused)
        text.prepend(QStringLiteral("The value shown lies outside the band and is not stored. "));
    else if (!box.toolTip().isEmpty())
        text.prepend(box.toolTip() + QStringLiteral(", more than the box can show. "));
    box.setAccessibleDescription(text);
}
