#pragma once

#include "BandPlan.h"
#include "ChannelCsvTable.h"
#include "FrequencyFit.h"
#include "RadioImage.h"
#include "SquelchFit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What an import does with one record of a channel list.
struct PlannedChannel
{
    enum class Outcome {
        Taken,    // fits as it is
        Snapped,  // fits once moved down onto the channel step
        Refused,  // does not fit, or cannot be read
        PastLast, // fits, but the radio's channels are all taken
    };
    Outcome outcome = Outcome::Refused;
    int line = 0;
    QString location; // as written, empty without the column
    int channel = 0;  // 1 to 16 for a record that is imported
    FrequencyFit frequency;
    SquelchChoice squelch;
    QString refusal;
    QStringList notes; // what was assumed or changed besides the frequency

    bool imported() const { return outcome == Outcome::Taken || outcome == Outcome::Snapped; }
};

// An import worked out before anything changes, for the user to accept.
struct ChannelImportPlan
{
    QString error; // why the file holds no channel list; empty when it does
    BandState band;
    QList<PlannedChannel> entries; // in Location order, records without one in file order

    int importedCount() const;
    int count(PlannedChannel::Outcome outcome) const;
};

// Reads and fits a channel list onto an image of the given band. The
// image's divider byte gives the step outside band 1.
ChannelImportPlan PlanChannelImport(const QByteArray &csv, const ImageBytes &onto, const BandState &band);
// The same for a list already read (ChannelCsvReader).
ChannelImportPlan PlanChannelImport(const ChannelCsvTable &table, const ImageBytes &onto, const BandState &band);

// Puts the planned channels into channels 1, 2, ... and sets the channel
// count to their number, channels 1 to that count enabled and the rest
// disabled. Every other byte, the system data and the unused bits of each
// record stay as they are. A plan with nothing to import changes nothing.
void ApplyChannelImport(const ChannelImportPlan &plan, ImageBytes &image);
