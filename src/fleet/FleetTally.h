#pragma once

#include "FleetRadioResult.h"

#include <QString>

// The running count of a fleet run; each radio counts once.
struct FleetTally
{
    int radios = 0;
    int verified = 0;
    int written = 0; // written and not verified
    int differs = 0;
    int failed = 0;

    void add(const FleetRadioResult &result);
    // "3 radios: 1 written and verified, 1 written but different, 1 failed";
    // a count of none is left out, but for failed.
    QString summary() const;
};
