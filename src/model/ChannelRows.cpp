/*
 * Moves whole four-byte channel records inside the image to insert, delete, swap and sort
 * channels, keeping byte 7's count in step. Each operation clamps to ChannelsInUse and ignores
 * indices outside the channels in use. InsertChannel and DeleteChannel shift a span of records
 * with RotateChannels, then write the freed place and the new count.
 */
#include "ChannelRows.h"

#include "ChannelRecord.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

using RecordBytes = std::array<quint8, 4>;

RecordBytes RecordAt(const ImageBytes &image, int channel)
{
    RecordBytes record;
    std::copy_n(image.begin() + ChannelRecordOffset(channel), record.size(), record.begin());
    return record;
}

void PutRecord(ImageBytes &image, int channel, const RecordBytes &record)
{
    std::copy(record.begin(), record.end(), image.begin() + ChannelRecordOffset(channel));
}

// Channels first to last, inclusive, turned by one: `down` moves each one
// place down and the last to the first place; otherwise the other way.
void RotateChannels(ImageBytes &image, int first, int last, bool down)
{
    // The end is the offset just past channel `last`, so the span holds last - first + 1 records.
    // Rotating by 4 bytes moves exactly one record.
    auto begin = image.begin() + ChannelRecordOffset(first);
    auto end = image.begin() + ChannelRecordOffset(last + 1);
    if (down)
        std::rotate(begin, end - 4, end);
    else
        std::rotate(begin, begin + 4, end);
}

RecordBytes NewChannel(int band)
{
    // An invalid band still yields an enabled record, with a FreqWord of 0.
    if (!IsValidBand(band))
        return {0, 0, ChanFlagBits::Enabled, 0};
    const BandInfo &info = BandTable()[band];
    return {info.defaultFreqHigh, info.defaultFreqLow, ChanFlagBits::Enabled, 0};
}

} // namespace

int ChannelsInUse(const ImageBytes &image)
{
    return std::min<int>(image[ImageOffset::ChannelCount], ChannelTotal);
}

void InsertChannel(ImageBytes &image, int band, int channel)
{
    const int inUse = ChannelsInUse(image);
    if (channel < 0 || channel >= inUse)
        return;
    // With 16 in use, last is 15, so the sixteenth record is overwritten and the count stays 16.
    // With 5 in use, last is 5, so the record at index 5 (the first past the count) rotates into
    // `channel` and is then replaced by the new channel.
    const int last = std::min(inUse, ChannelTotal - 1);
    RotateChannels(image, channel, last, true);
    PutRecord(image, channel, NewChannel(band));
    image[ImageOffset::ChannelCount] = static_cast<quint8>(last + 1);
}

void DeleteChannel(ImageBytes &image, int channel)
{
    const int inUse = ChannelsInUse(image);
    // The inUse < 2 test keeps at least one channel in use.
    if (channel < 0 || channel >= inUse || inUse < 2)
        return;
    RotateChannels(image, channel, inUse - 1, false);
    // Only the enabled bit of the record rotated to the end is cleared; its frequency, other flags
    // and code stay.
    image[ChannelRecordOffset(inUse - 1) + 2] &= static_cast<quint8>(~ChanFlagBits::Enabled);
    image[ImageOffset::ChannelCount] = static_cast<quint8>(inUse - 1);
}

void SwapChannels(ImageBytes &image, int first, int second)
{
    const int inUse = ChannelsInUse(image);
    if (first < 0 || second < 0 || first >= inUse || second >= inUse)
        return;
    const RecordBytes kept = RecordAt(image, first);
    PutRecord(image, first, RecordAt(image, second));
    PutRecord(image, second, kept);
}

void SortChannelsByFrequency(ImageBytes &image, const BandState &band)
{
    struct Entry
    {
        RecordBytes record;
        std::optional<double> mhz;
    };
    // Every record is copied out before any is written back, so the writes cannot disturb records
    // not yet read.
    const quint8 divider = image[ImageOffset::RefDividerHigh];
    std::vector<Entry> entries;
    for (int channel = 0; channel < ChannelsInUse(image); ++channel)
        entries.push_back({RecordAt(image, channel), DecodeRxMHz(ChannelRecord::read(image, channel), band, divider)});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // An entry without a frequency compares greater than any entry with one, and two such
        // entries compare equal, so stable_sort keeps their order.
        return a.mhz && (!b.mhz || *a.mhz < *b.mhz);
    });
    for (std::size_t channel = 0; channel < entries.size(); ++channel)
        PutRecord(image, static_cast<int>(channel), entries[channel].record);
}
