#pragma once

#include "BandPlan.h"
#include "ChannelImportPlan.h"
#include "RadioImage.h"

#include <QString>

// Channels pasted as a block of rows, from a spreadsheet or another program,
// fitted as Import Channels fits a file, onto the channels from a given one.

// Reads the block, with a header line naming its columns or without one (its
// columns are then those an export writes, in that order), and fits its
// records onto channels firstChannel, firstChannel + 1, ... (0 to 15) in the
// order Import gives them.
ChannelImportPlan PlanChannelPaste(const QString &block, const ImageBytes &onto, const BandState &band,
                                   int firstChannel);

// Puts the planned channels in place; the channel count grows to the last
// one pasted where it lies past the count. Every other channel and byte stays.
void ApplyChannelPaste(const ChannelImportPlan &plan, ImageBytes &image);

// What Paste changes, and the counts of the plan, for the report.
QString PasteReportSummary(const ChannelImportPlan &plan, const ImageBytes &onto);
