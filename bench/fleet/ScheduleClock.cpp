/*
 * Reads both halves of a Moment: schedule time from the radio's starting point plus nanoseconds
 * elapsed since construction, and this process's CPU time.
 */
#include "ScheduleClock.h"

#include "SimulatedRadio.h"

#include <ctime>

namespace {

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

ScheduleClock::ScheduleClock(const SimulatedRadio &radio) : m_startMs(double(radio.scheduleMs()))
{
    m_elapsed.start();
}

Moment ScheduleClock::now() const
{
    return {m_startMs + m_elapsed.nsecsElapsed() / 1e6, ProcessCpuMs()};
}
