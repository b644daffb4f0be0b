#pragma once

#include "BandPlan.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A receive frequency from a channel list, fitted as the channel data editor
// fits a typed one: moved down onto the channel's step, then checked against
// the band.
struct FrequencyFit
{
    double fileMHz = 0.0;    // the value as written
    double snappedMHz = 0.0; // on the step grid
    double stepMHz = 0.0;
    std::optional<bool> offsetBit; // band 1 only: the 6.25 kHz step
    quint8 freqHigh = 0;           // FreqWord, when it fits
    quint8 freqLow = 0;
    QString refusal; // why it does not fit; empty when it does

    bool fits() const { return refusal.isEmpty(); }
    // Whether snapping moved the value (by more than a tenth of a hertz).
    bool snapped() const;
};

// In band 1 the 6.25 kHz step is chosen for a frequency on its grid and off
// the 5 kHz grid; every other frequency takes the 5 kHz step. The other
// bands take the step of the image's divider byte.
FrequencyFit FitFrequency(const QString &text, const BandState &band, quint8 refDividerHigh);

// "150-174 MHz": a band's limits as the range message writes them.
QString BandRangeText(const BandState &band);
