#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A channel whose frequency the list cannot show, as the channel editor
// shows none: its divider byte gives no step, or its frequency does not fit
// "000.00000".
struct UnshownChannel
{
    int channel = 0; // 1 to 16
    QString reason;

    // "Channel 3 has no frequency in the list: <reason>."
    QString text() const;
};

struct ChannelCsvExport
{
    QByteArray bytes;              // the list
    QList<UnshownChannel> unshown; // in channel order; their records have an empty Frequency
    bool anyExportable = false;    // whether some channel has a frequency; not with a channel count of 0
};

// Channels 1 to the image's channel count as a channel list: the header,
// then one record a channel, UTF-8 with CR LF line ends.
ChannelCsvExport ExportChannelList(const ImageBytes &image, const BandState &band);

// The bytes of ExportChannelList.
QByteArray ExportChannelsCsv(const ImageBytes &image, const BandState &band);
