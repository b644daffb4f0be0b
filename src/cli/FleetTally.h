#pragma once

#include "ExitStatus.h"

#include <QString>

// The radios of a write --repeat run, each counted once by how it ended.
class FleetTally
{
public:
    enum class Ending {
        Written,   // without --verify
        Verified,  // written, read back and found the same
        Different, // written, read back and found different
        Failed,    // not written, or the read-back failed
    };

    explicit FleetTally(bool verifying) : m_verifying(verifying) {}

    // One more radio, and the exit status it ended with.
    void add(Ending ending, int status);

    int radios() const { return m_radios; }
    // The status of the first radio that did not end well; Done while none.
    int status() const { return m_status; }
    // "3 radios: 1 written and verified, 1 written but different, 1 failed";
    // without --verify "2 radios: 2 written, 0 failed".
    QString summary() const;

private:
    bool m_verifying;
    int m_radios = 0;
    int m_written = 0;
    int m_verified = 0;
    int m_different = 0;
    int m_failed = 0;
    int m_status = ExitStatus::Done;
};
