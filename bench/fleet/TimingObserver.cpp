/*
 * Records a RadioTiming per radio: radioStarted clears the current record and notes the last
 * Receive request and the start, and radioDone adds the end and outcome and appends it.
 */
#include "TimingObserver.h"

#include "FleetRadioResult.h"
#include "FleetRun.h"
#include "RequestTimingLink.h"

TimingObserver::TimingObserver(const ScheduleClock &clock, const RequestTimingLink &link, int radios)
    : m_clock(clock), m_link(link), m_radios(radios)
{
}

void TimingObserver::radioStarted(int number)
{
    m_current = RadioTiming{};
    m_current.number = number;
    m_current.asked = m_link.lastReceiveRequest();
    m_current.started = m_clock.now();
}

void TimingObserver::radioDone(const FleetRadioResult &result)
{
    m_current.done = m_clock.now();
    m_current.verified = result.outcome == FleetOutcome::Verified;
    m_current.result = result.text();
    m_timings.push_back(m_current);
    // Radio 10 of 10 asks the run to stop; without setRun nothing is stopped.
    if (result.number >= m_radios && m_run)
        m_run->stop();
}
