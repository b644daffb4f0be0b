// Any bytes as a channel list, onto the default image of any band: reading,
// fitting and the report must not fail; importing changes only the channel
// records and the channel count; what was imported exports and imports
// again to the same channels.
#include "ChannelCsvExport.h"
#include "ChannelImportPlan.h"
#include "ChannelImportReport.h"
#include "ChannelRecord.h"
#include "DefaultImage.h"
#include "FuzzCheck.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace {

bool SameOutsideChannels(const ImageBytes &a, const ImageBytes &b)
{
    for (int i = 0; i < static_cast<int>(a.size()); ++i) {
        const bool channelPart = i == ImageOffset::ChannelCount
                                 || (i >= ImageOffset::FirstChannelRecord && i < ChannelRecordOffset(ChannelTotal));
        if (!channelPart && a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the band.
    const int band = data[0] % BandCount;
    const QByteArray csv(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    modPublics pub;
    BuildDefaultImage(pub, band);
    pub.Band.FreqBand = static_cast<qint16>(band);
    const ImageBytes before = pub.RadioImage;

    const ChannelImportPlan plan = PlanChannelImport(csv, pub.RadioImage, pub.Band);
    Require(pub.RadioImage == before);
    Require(plan.error.isEmpty() || plan.entries.isEmpty());
    Require(ImportReportLines(plan).size() == plan.entries.size());
    Require(!ImportReportSummary(plan).isEmpty());
    Require(plan.importedCount() <= ChannelTotal);

    ApplyChannelImport(plan, pub.RadioImage);
    Require(SameOutsideChannels(pub.RadioImage, before));
    if (plan.importedCount() == 0) {
        Require(pub.RadioImage == before);
        return 0;
    }
    Require(pub.RadioImage[ImageOffset::ChannelCount] == plan.importedCount());

    // The channels imported go out and come back unchanged.
    const ChannelImportPlan again =
        PlanChannelImport(ExportChannelsCsv(pub.RadioImage, pub.Band), pub.RadioImage, pub.Band);
    Require(again.count(PlannedChannel::Outcome::Taken) == plan.importedCount());
    ImageBytes reimported = pub.RadioImage;
    ApplyChannelImport(again, reimported);
    Require(reimported == pub.RadioImage);
    return 0;
}
