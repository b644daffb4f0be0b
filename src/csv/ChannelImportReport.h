#pragma once

#include "ChannelImportPlan.h"

#include <QString>
#include <QStringList>

// What the import will do, in words: one line a record, in plan order.
QStringList ImportReportLines(const ChannelImportPlan &plan);

// How many records are taken, snapped, refused and past the sixteenth
// channel, in a sentence.
QString ImportReportCounts(const ChannelImportPlan &plan);

// The counts of the plan and what Import changes, in a sentence or two.
QString ImportReportSummary(const ChannelImportPlan &plan);
