/*
 * Works out what importing a channel list would do, without changing the image. PlanRow turns each
 * table row into a PlannedChannel, collecting every reason to refuse it rather than stopping at
 * the first. The entries are then stably sorted by Location and given channels 1, 2, ... in that
 * order. Refused entries are skipped, and fitting entries beyond ChannelTotal become PastLast.
 * ApplyChannelImport writes only the imported entries into consecutive channel records, using the
 * bytes the plan already encoded, and then writes the channel count.
 */
#include "ChannelImportPlan.h"

#include "ChannelCsvColumns.h"
#include "ChannelCsvReader.h"
#include "ChannelRecord.h"
#include "CsvDecimal.h"
#include "ModeFit.h"
#include "SquelchCodes.h"
#include "SysDataFields.h"

#include <algorithm>
#include <climits>

namespace {

PlannedChannel PlanRow(const ChannelCsvTable &table, const ChannelCsvRow &row, const ImageBytes &onto,
                       const BandState &band)
{
    PlannedChannel planned;
    planned.line = row.line;
    // An unreadable row is refused before any of its fields are looked at.
    if (!row.unreadable.isEmpty()) {
        planned.refusal = QStringLiteral("the line cannot be read: %1").arg(row.unreadable);
        return planned;
    }
    planned.location = table.value(row, CsvColumn::Location);

    QStringList refusals;
    // Location is checked only when the header names it. An empty Location in that column fails
    // CsvWholeNumber and is refused.
    if (table.hasColumn(CsvColumn::Location) && !CsvWholeNumber(planned.location))
        refusals << QStringLiteral("the location \"%1\" is not a whole number").arg(planned.location);
    // The image's divider byte decides the channel step outside band 1 and, in band 1, between the
    // two steps.
    planned.frequency = FitFrequency(table.value(row, CsvColumn::Frequency), band, onto[ImageOffset::RefDividerHigh]);
    if (!planned.frequency.fits())
        refusals << planned.frequency.refusal;
    const SquelchFit squelch = FitSquelch(table, row);
    if (squelch.choice)
        planned.squelch = *squelch.choice;
    else
        refusals << squelch.refusal;
    const ModeFit mode = FitMode(table.value(row, CsvColumn::Mode));
    if (!mode.refusal.isEmpty())
        refusals << mode.refusal;
    // Notes are kept even for a refused row, so the report still shows what was assumed.
    for (const QString &note : {squelch.note, mode.note}) {
        if (!note.isEmpty())
            planned.notes << note;
    }

    if (!refusals.isEmpty()) {
        // All refusals appear on one line, e.g. "no frequency; " followed by the mode's refusal.
        planned.refusal = refusals.join(QStringLiteral("; "));
        return planned;
    }
    // Snapped only when snapping moved the typed value by more than the kSameMHz allowance.
    planned.outcome = planned.frequency.snapped() ? PlannedChannel::Outcome::Snapped : PlannedChannel::Outcome::Taken;
    return planned;
}

// Records with a Location come in its order; the others keep the file's.
int LocationKey(const PlannedChannel &planned)
{
    // Rows without a valid Location sort as INT_MAX, after every numbered row, and stable_sort
    // keeps file order among equal keys. Locations 5, none, 2 therefore come out as 2, 5, none.
    // Refused rows are sorted too.
    return CsvWholeNumber(planned.location).value_or(INT_MAX);
}

} // namespace

int ChannelImportPlan::importedCount() const
{
    return count(PlannedChannel::Outcome::Taken) + count(PlannedChannel::Outcome::Snapped);
}

int ChannelImportPlan::count(PlannedChannel::Outcome outcome) const
{
    return static_cast<int>(std::count_if(entries.cbegin(), entries.cend(),
                                          [outcome](const PlannedChannel &p) { return p.outcome == outcome; }));
}

ChannelImportPlan PlanChannelImport(const QByteArray &csv, const ImageBytes &onto, const BandState &band)
{
    ChannelCsvReader reader;
    return PlanChannelImport(reader.read(csv), onto, band);
}

ChannelImportPlan PlanChannelImport(const ChannelCsvTable &table, const ImageBytes &onto, const BandState &band)
{
    ChannelImportPlan plan;
    plan.band = band;
    if (!table.error.isEmpty()) {
        plan.error = table.error;
        return plan;
    }
    if (table.rows.isEmpty()) {
        plan.error = QStringLiteral("There are no channels below its first line.");
        return plan;
    }

    for (const ChannelCsvRow &row : table.rows)
        plan.entries << PlanRow(table, row, onto, band);
    std::stable_sort(plan.entries.begin(), plan.entries.end(),
                     [](const PlannedChannel &a, const PlannedChannel &b) { return LocationKey(a) < LocationKey(b); });

    int channel = 0;
    for (PlannedChannel &planned : plan.entries) {
        // Refused entries take no channel and keep channel 0.
        if (!planned.imported())
            continue;
        // Once ChannelTotal channels are given out, later fitting entries become PastLast. With 18
        // fitting rows and 16 channels, the last two in Location order are PastLast.
        if (channel == ChannelTotal) {
            planned.outcome = PlannedChannel::Outcome::PastLast;
            continue;
        }
        planned.channel = ++channel;
    }
    return plan;
}

void ApplyChannelImport(const ChannelImportPlan &plan, ImageBytes &image)
{
    const int count = plan.importedCount();
    // With nothing to import, the image is left untouched, count included.
    if (count == 0)
        return;
    for (const PlannedChannel &planned : plan.entries) {
        if (!planned.imported())
            continue;
        // Planned channels count from 1; record offsets count from 0.
        const int at = ChannelRecordOffset(planned.channel - 1);
        image[at] = planned.frequency.freqHigh;
        image[at + 1] = planned.frequency.freqLow;
        // The record's current flags byte is the base, so bits the fit does not decide come from
        // the record already there.
        quint8 flags = WithSquelchType(image[at + 2], planned.squelch.typePosition);
        // offsetBit is set only for band 1, so in other bands the record's existing offset bit
        // stays.
        if (planned.frequency.offsetBit) {
            flags = *planned.frequency.offsetBit ? (flags | ChanFlagBits::Offset)
                                                 : (flags & static_cast<quint8>(~ChanFlagBits::Offset));
        }
        image[at + 2] = flags;
        image[at + 3] = static_cast<quint8>(planned.squelch.codeIndex);
    }
    // The enabled bits follow the new count even where the count itself
    // stays, since the records under them are new.
    WriteChannelCount(image, count);
}
