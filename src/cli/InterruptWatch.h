#pragma once

#include <functional>
#include <memory>

// Ctrl+C (and a request to end) while it is alive: the handler runs once, on
// the event loop, the next time the program waits there; a blocked read of
// standard input is broken off. Afterwards interrupted() stays true.
class InterruptWatch
{
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    static bool interrupted();

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};
