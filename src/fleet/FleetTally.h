#pragma once

#include "FleetRadioResult.h"

#include <QString>

// The running count of a fleet run; each radio counts once, by how it ended.
class FleetTally
{
public:
    explicit FleetTally(bool verifying) : m_verifying(verifying) {}

    void add(const FleetRadioResult &result);

    int radios() const { return m_radios; }
    // "3 radios: 1 written and verified, 1 written but different, 1 failed";
    // without verifying "2 radios: 2 written, 0 failed".
    QString summary() const;

private:
    bool m_verifying;
    int m_radios = 0;
    int m_written = 0;
    int m_verified = 0;
    int m_different = 0;
    int m_failed = 0;
};
