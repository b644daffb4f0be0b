#pragma once

#include <functional>
#include <memory>

// Ctrl+C, SIGTERM and SIGHUP (on Windows the console's Ctrl+C and close)
// while it is alive: the handler runs once, on the event loop, the next time
// the program waits there; a blocked read of standard input is broken off.
// Afterwards interrupted() stays true, and endStatus() tells which it was.
class InterruptWatch
{
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    static bool interrupted();
    // The exit status of the first of them: ExitStatus::Interrupted,
    // Terminated or HungUp; Done while none has come.
    static int endStatus();

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

// For the whole run: a closed pipe on standard output or error makes the
// write fail, as any other output error, instead of ending the program
// before its file or log is written.
void IgnoreBrokenPipes();
