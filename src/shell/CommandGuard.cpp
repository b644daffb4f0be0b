/*
 * Runs one command at a time: a second run() during the first is refused, and the listener hears
 * false before and true after.
 */
#include "CommandGuard.h"

#include <utility>

CommandGuard::CommandGuard(std::function<void(bool idle)> onIdleChanged) : m_onIdleChanged(std::move(onIdleChanged)) {}

bool CommandGuard::run(const std::function<void()> &command)
{
    if (m_busy)
        return false;

    // Ends the busy state however the command is left.
    struct Release
    {
        CommandGuard &guard;
        ~Release()
        {
            guard.m_busy = false;
            guard.m_onIdleChanged(true);
        }
    };

    m_busy = true;
    m_onIdleChanged(false);
    // Its destructor runs even when the command throws.
    const Release release{*this};
    if (command)
        command();
    return true;
}
