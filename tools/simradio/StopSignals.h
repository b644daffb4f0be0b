#pragma once

#include <signal.h>

// Turns Ctrl+C, a termination request and a closed terminal into a request
// to stop, which the radio notices while it waits for the line.
class StopSignals
{
public:
    // Blocks the signals outside waits and installs their handler.
    StopSignals();

    bool requested() const;
    // The signal mask to wait with: it lets the stop signals through.
    const sigset_t &waitMask() const { return m_waitMask; }

private:
    sigset_t m_waitMask;
};
