#pragma once

#include <functional>

// Lets one command of the main window run at a time. A transfer waits for
// the radio in the event loop for seconds; a second command started then
// would use the port, the image or the windows under the first one's feet.
class CommandGuard
{
public:
    // Told false when a command starts and true when it has ended.
    explicit CommandGuard(std::function<void(bool idle)> onIdleChanged);

    bool busy() const { return m_busy; }

    // Runs the command unless one is running already; false when refused.
    bool run(const std::function<void()> &command);

private:
    std::function<void(bool idle)> m_onIdleChanged;
    bool m_busy = false;
};
