#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QString>

#include <optional>

// What a channel's frequency box shows of its record.
struct StoredFreq
{
    enum class Kind {
        Shown,      // boxText holds the "000.00000" text
        NoStep,     // the divider byte gives no step: nothing can be decoded
        OutOfShape, // the value (mhz) does not fit "000.00000"
    };
    Kind kind = Kind::Shown;
    QString boxText;
    double mhz = 0.0;
};

StoredFreq StoredFrequency(const ImageBytes &image, const BandState &band, int channel);

struct TakeOverResult
{
    QString boxText; // the snapped value, shown in the box whether stored or not
    bool stored;     // in the band, and written into the record
};

// Takes a typed frequency over into a channel record: moves it down onto the
// row's step grid and writes FreqWord when it lies in the band. None, and
// nothing written, when the record has no usable step.
std::optional<TakeOverResult> TakeOverFrequency(ImageBytes &image, const BandState &band, int channel,
                                                const QString &typed);
