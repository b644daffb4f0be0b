#pragma once

#include "BandPlan.h"
#include "HistoryEntry.h"

#include <QStringList>

// The fields in which a history entry differs from the current image, the
// same lines as `klv480-cli diff` prints.
QStringList HistoryImageDifferences(const HistoryEntry &entry, const ImageBytes &current, const BandState &band);
