/*
 * Sets a flag from one handler for SIGINT, SIGTERM and SIGHUP. The constructor keeps these signals
 * blocked, so the handler runs only inside a wait that uses waitMask(). requested() then tells the
 * caller that a stop was asked for.
 */
#include "StopSignals.h"

#include <array>

namespace {

volatile sig_atomic_t g_stopRequested = 0;

void RequestStop(int)
{
    g_stopRequested = 1;
}

constexpr std::array StopSignalNumbers{SIGINT, SIGTERM, SIGHUP};

} // namespace

StopSignals::StopSignals()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int number : StopSignalNumbers)
        sigaddset(&blocked, number);
    // m_waitMask receives the mask from before the call and then loses the stop signals, so a wait
    // with it lets them in.
    sigprocmask(SIG_BLOCK, &blocked, &m_waitMask);
    for (int number : StopSignalNumbers)
        sigdelset(&m_waitMask, number);

    struct sigaction action = {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int number : StopSignalNumbers)
        sigaction(number, &action, nullptr);
    // A reader of the trace that goes away must not end the radio mid-exchange.
    signal(SIGPIPE, SIG_IGN);
}

bool StopSignals::requested() const
{
    return g_stopRequested != 0;
}
