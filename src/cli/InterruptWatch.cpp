/*
 * Turns Ctrl+C, SIGTERM and SIGHUP (on Windows, the console's control events) into an exit status
 * and a single call of a handler on the Qt event loop. The signal side only records the status in
 * an atomic and wakes the loop. On Windows it does this by queuing a call; elsewhere it writes a
 * byte to a pipe that a QSocketNotifier watches. The handler sits in a global that both wake-up
 * paths reach, and RunHandlerOnce takes it out before calling it.
 */
#include "InterruptWatch.h"

#include "ExitStatus.h"

#include <QCoreApplication>

#include <atomic>
#include <utility>

namespace {
// Done means no signal has come yet; the first signal's status replaces it and is kept from then
// on.
std::atomic<int> g_endStatus{ExitStatus::Done};
std::function<void()> g_handler;

// The first signal decides the status; a second one only ends the wait.
void NoteEnd(int status)
{
    int none = ExitStatus::Done;
    // The swap succeeds only while the value still equals Done; otherwise nothing is stored.
    g_endStatus.compare_exchange_strong(none, status);
}

void RunHandlerOnce()
{
    if (g_handler) {
        // The exchange clears g_handler before the call, so a second signal or a later wake-up
        // finds nothing to run.
        const std::function<void()> handler = std::exchange(g_handler, {});
        handler();
    }
}
} // namespace

bool InterruptWatch::interrupted()
{
    return g_endStatus != ExitStatus::Done;
}

int InterruptWatch::endStatus()
{
    return g_endStatus;
}

#ifdef Q_OS_WIN
#include <windows.h>

// The console calls the routine on a thread of its own.
struct InterruptWatch::Platform
{
    static BOOL WINAPI OnControl(DWORD event)
    {
        // Closing the console maps to HungUp, logoff and shutdown map to Terminated, and any other
        // event, such as Ctrl+C, maps to Interrupted.
        NoteEnd(event == CTRL_CLOSE_EVENT ? ExitStatus::HungUp
                : event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT ? ExitStatus::Terminated
                                                                               : ExitStatus::Interrupted);
        // The routine runs on the console's thread, so the handler is queued to run on the
        // application's event loop instead.
        QMetaObject::invokeMethod(QCoreApplication::instance(), RunHandlerOnce, Qt::QueuedConnection);
        // TRUE tells the console the event was handled, so the default ending of the process does
        // not follow at once.
        return TRUE;
    }
    Platform() { SetConsoleCtrlHandler(OnControl, TRUE); }
    ~Platform() { SetConsoleCtrlHandler(OnControl, FALSE); }
};

void IgnoreBrokenPipes() {}
#else
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// A signal handler may do next to nothing: it notes the signal and wakes the
// event loop through a pipe.
struct InterruptWatch::Platform
{
    // The pipe's write end is static so the signal handler, which has no object, can reach it; it
    // is -1 while no watch is set up.
    static inline int wakeFd = -1;

    static void OnSignal(int signal)
    {
        NoteEnd(signal == SIGTERM ? ExitStatus::Terminated
                : signal == SIGHUP ? ExitStatus::HungUp
                                   : ExitStatus::Interrupted);
        const char byte = 1;
        // Only write() is called here; its result is ignored.
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &byte, 1);
    }

    Platform()
    {
        // If the pipe cannot be made, no handler is installed and the three signals keep their
        // default action.
        if (::pipe(m_pipe) != 0)
            return;
        for (int fd : m_pipe)
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(m_pipe[1], F_SETFL, O_NONBLOCK);
        wakeFd = m_pipe[1];
        m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read);
        // Each wake-up takes one byte back and runs the handler if it is still set.
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] {
            char byte = 0;
            [[maybe_unused]] const ssize_t taken = ::read(m_pipe[0], &byte, 1);
            RunHandlerOnce();
        });
        // No SA_RESTART: a read of standard input ends at the signal.
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            ::sigaction(signal, &action, nullptr);
    }

    ~Platform()
    {
        struct sigaction action = {};
        // Default actions are restored before the notifier and pipe go away, so no handler writes
        // into a closed descriptor.
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            ::sigaction(signal, &action, nullptr);
        delete m_notifier;
        wakeFd = -1;
        if (m_pipe[0] >= 0) {
            ::close(m_pipe[0]);
            ::close(m_pipe[1]);
        }
    }

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};

void IgnoreBrokenPipes()
{
    ::signal(SIGPIPE, SIG_IGN);
}
#endif

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt) : m_platform(std::make_unique<Platform>())
{
    // If a signal was already noted, for instance under an earlier watch, the new handler runs at
    // once instead of waiting for a wake-up.
    g_handler = std::move(onInterrupt);
    if (interrupted())
        RunHandlerOnce();
}

InterruptWatch::~InterruptWatch()
{
    // Clearing the handler means a wake-up still queued after the watch ends finds nothing to run.
    g_handler = {};
}
