/*
 * Fits a pasted block of channel rows onto the image by reusing Import: PlanChannelPaste reads the
 * block and renumbers Import's plan from a chosen channel, ApplyChannelPaste moves the target
 * records to the front of a copy so Import's apply can write them, and PasteReportSummary
 * describes the result. Both apply and report find the range from the imported entries' channels.
 */
#include "ChannelPaste.h"

#include "ChannelCsvColumns.h"
#include "ChannelCsvReader.h"
#include "ChannelImportReport.h"
#include "ChannelRecord.h"
#include "ChannelRows.h"
#include "SysDataFields.h"

#include <algorithm>

namespace {

// Channels first to last (1 to 16) of the plan; none imported gives 0, 0.
std::pair<int, int> PastedChannels(const ChannelImportPlan &plan)
{
    int first = 0;
    int last = 0;
    for (const PlannedChannel &planned : plan.entries) {
        if (!planned.imported())
            continue;
        // The first imported entry sets first; later ones can only lower it.
        first = first == 0 ? planned.channel : std::min(first, planned.channel);
        last = std::max(last, planned.channel);
    }
    return {first, last};
}

void CopyRecord(const ImageBytes &from, int fromChannel, ImageBytes &to, int toChannel)
{
    // Each channel record is 4 bytes, copied whole.
    std::copy_n(from.begin() + ChannelRecordOffset(fromChannel), 4, to.begin() + ChannelRecordOffset(toChannel));
}

} // namespace

ChannelImportPlan PlanChannelPaste(const QString &block, const ImageBytes &onto, const BandState &band,
                                   int firstChannel)
{
    ChannelCsvReader reader;
    ChannelCsvTable table = reader.readText(block);
    // The Frequency column decides between the two readings of the block.
    if (!table.hasColumn(CsvColumn::Frequency))
        table = reader.readText(block, CsvColumn::Exported);
    ChannelImportPlan plan = PlanChannelImport(table, onto, band);

    // firstChannel counts from 0 and plan channels from 1, so with 16 channels firstChannel 14
    // gives channels 15 and 16, and a third imported record is marked PastLast with channel 0.
    int next = firstChannel + 1;
    for (PlannedChannel &planned : plan.entries) {
        if (!planned.imported())
            continue;
        if (next > ChannelTotal) {
            planned.outcome = PlannedChannel::Outcome::PastLast;
            planned.channel = 0;
            continue;
        }
        planned.channel = next++;
    }
    return plan;
}

void ApplyChannelPaste(const ChannelImportPlan &plan, ImageBytes &image)
{
    const auto [first, last] = PastedChannels(plan);
    if (first == 0)
        return;
    // Import's own apply writes channels 1 to n of an image. It is given the
    // channels pasted over, moved to the front of a copy, so that each record
    // keeps what Import keeps of the record it writes over.
    const int count = last - first + 1;
    // Example, channels 5 to 7 pasted: records at positions 4 to 6 go to positions 0 to 2 of the
    // copy, the plan's channels become 1 to 3, and after the apply positions 0 to 2 go back to 4
    // to 6. Only those records are copied back, so anything else the apply changes in the copy is
    // dropped.
    ImageBytes front = image;
    for (int k = 0; k < count; ++k)
        CopyRecord(image, first - 1 + k, front, k);
    ChannelImportPlan atFront = plan;
    for (PlannedChannel &planned : atFront.entries) {
        if (planned.imported())
            planned.channel -= first - 1;
    }
    ApplyChannelImport(atFront, front);
    for (int k = 0; k < count; ++k)
        CopyRecord(front, k, image, first - 1 + k);
    // The count only grows: a paste that stays inside the channels in use leaves it as it is.
    if (last > ChannelsInUse(image))
        WriteChannelCount(image, last);
}

QString PasteReportSummary(const ChannelImportPlan &plan, const ImageBytes &onto)
{
    const QString bandName = IsValidBand(plan.band.FreqBand)
                                 ? QString::fromLatin1(BandTable()[plan.band.FreqBand].listText)
                                 : QString::number(plan.band.FreqBand);
    const auto [first, last] = PastedChannels(plan);
    QString summary;
    if (first == 0) {
        summary = QStringLiteral("Nothing can be pasted into band \"%1\".").arg(bandName);
    } else {
        const int pasted = plan.importedCount();
        const QString where = pasted == 1
                                  ? QStringLiteral("1 channel into channel %1").arg(first)
                                  : QStringLiteral("%1 channels into channels %2 to %3").arg(pasted).arg(first).arg(last);
        const int inUse = ChannelsInUse(onto);
        const QString count = last > inUse ? QStringLiteral("sets the number of channels to %1").arg(last)
                                           : QStringLiteral("keeps the number of channels at %1").arg(inUse);
        summary = QStringLiteral("Paste puts %1 and %2. The other channels, the band \"%3\", the file name, scan "
                                 "speed and dwell times stay as they are.")
                      .arg(where, count, bandName);
    }
    // The plan's counts follow on a line of their own, as Import's report gives them.
    return summary + u'\n' + ImportReportCounts(plan);
}
