#pragma once

#include <QElapsedTimer>

class SimulatedRadio;

// A moment of the run: where the simulated radio's schedule stands, and the
// processor time this process has spent.
struct Moment
{
    double ms;
    double cpuMs;
};

// The clock a cradle's schedule runs on, read from this side: it starts with
// SimulatedRadio::scheduleMs() and runs on at nanosecond resolution, so it
// trails the radio's own clock by the moment between the schedule's start and
// the device being named, never leads it.
class ScheduleClock
{
public:
    explicit ScheduleClock(const SimulatedRadio &radio);

    Moment now() const;

private:
    double m_startMs;
    QElapsedTimer m_elapsed;
};
