#include "RadioLoop.h"

#include "MemoryFile.h"
#include "PseudoTerminal.h"
#include "RadioCradle.h"
#include "SimOptions.h"
#include "StopSignals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

RadioLoop::RadioLoop(PseudoTerminal &line, RadioCradle &cradle, const SimOptions &options)
    : m_line(line), m_cradle(cradle), m_trace(options.trace), m_toRadio(options.baud),
      m_toProgram(options.baud), m_start(std::chrono::steady_clock::now())
{
}

void RadioLoop::run(const StopSignals &stop)
{
    while (!stop.requested()) {
        const double time = now();
        announceChanges(time);
        answerArrivedBytes(time);
        writeDueBytes(time);
        if (m_hangUpAt >= 0.0 && m_leaving.empty() && time >= m_hangUpAt) {
            m_line.hangUp();
            std::printf("hung up\n");
            std::fflush(stdout);
            return;
        }
        waitForLine(time, stop);
    }
    readIncoming(); // the last bytes the program wrote belong in the trace
}

double RadioLoop::now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void RadioLoop::readIncoming()
{
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_line.master(), buffer, sizeof buffer);
        if (count <= 0)
            return;
        const double time = now();
        announceChanges(time);
        // Bytes sent while the cradle is empty still cross the line; nobody
        // takes them.
        std::size_t traced = 0;
        for (ssize_t i = 0; i < count; ++i) {
            const double at = m_toRadio.carry(time);
            const int radio = m_cradle.radioAt(at);
            if (i > 0 && radio != m_arriving.back().radio) {
                trace(m_arriving.back().radio, "rx", buffer + traced, static_cast<std::size_t>(i) - traced);
                traced = static_cast<std::size_t>(i);
            }
            m_arriving.push_back({buffer[i], at, radio});
        }
        trace(m_arriving.back().radio, "rx", buffer + traced, static_cast<std::size_t>(count) - traced);
    }
}

void RadioLoop::announceChanges(double time)
{
    for (; m_changesAnnounced < m_cradle.changeCount(); ++m_changesAnnounced) {
        const RadioCradle::Change change = m_cradle.change(m_changesAnnounced);
        if (change.at > time)
            return;
        if (m_trace) {
            std::printf("radio %d %s\n", change.radio, change.arrives ? "arrives" : "leaves");
            std::fflush(stdout);
        }
    }
}

void RadioLoop::answerArrivedBytes(double time)
{
    // A radio that has decided to drop the line answers nothing more.
    while (m_hangUpAt < 0.0 && !m_arriving.empty() && m_arriving.front().at <= time) {
        const TimedByte arrived = m_arriving.front();
        m_arriving.pop_front();
        if (arrived.radio == 0)
            continue;
        const RadioAnswer answer = m_cradle.radio(arrived.radio).receive(arrived.byte, arrived.at);
        // Saved before the final reply goes out: a program that has the
        // reply finds the file complete.
        saveWrittenMemory(arrived.radio);
        sendAnswer(arrived, answer);
    }
}

void RadioLoop::sendAnswer(const TimedByte &request, const RadioAnswer &answer)
{
    double lastOut = request.at;
    for (std::size_t i = 0; i < answer.bytes.size(); ++i) {
        const bool pause = static_cast<int>(i) == answer.pauseBefore;
        WireLine line = m_toProgram;
        const double at = line.carry(pause ? lastOut + answer.pauseSeconds : request.at);
        // A radio that has left the cradle says nothing more, and keeps the
        // line free for the next one.
        if (m_cradle.radioAt(at) != request.radio)
            return;
        m_toProgram = line;
        lastOut = at;
        m_leaving.push_back({answer.bytes[i], lastOut, request.radio});
    }
    if (answer.hangUp)
        m_hangUpAt = lastOut;
}

void RadioLoop::writeDueBytes(double time)
{
    if (m_leaving.empty())
        return;
    const int radio = m_leaving.front().radio;
    std::vector<std::uint8_t> due;
    for (const TimedByte &leaving : m_leaving) {
        if (leaving.at > time || leaving.radio != radio)
            break;
        due.push_back(leaving.byte);
    }
    if (due.empty())
        return;
    // Bytes due together go out in one write, as a burst on the line would
    // arrive; what the line cannot take now stays queued.
    const ssize_t written = ::write(m_line.master(), due.data(), due.size());
    if (written <= 0)
        return;
    trace(radio, "tx", due.data(), static_cast<std::size_t>(written));
    m_leaving.erase(m_leaving.begin(), m_leaving.begin() + written);
}

void RadioLoop::saveWrittenMemory(int radio)
{
    RadioProtocol &written = m_cradle.radio(radio);
    if (!written.takeMemoryWritten())
        return;
    const std::string path = m_cradle.savePath(radio);
    if (path.empty())
        return;
    try {
        SaveMemoryFile(path, written.memory());
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "klv480-simradio: %s\n", error.what());
    }
}

void RadioLoop::waitForLine(double time, const StopSignals &stop)
{
    // Answers already due that the line could not take wait for room on it;
    // everything else waits for its moment or for bytes from the program.
    const bool lineFull = !m_leaving.empty() && m_leaving.front().at <= time;
    double next = INFINITY;
    if (!m_arriving.empty())
        next = m_arriving.front().at;
    if (!m_leaving.empty() && !lineFull)
        next = std::min(next, m_leaving.front().at);
    if (m_hangUpAt >= 0.0 && m_leaving.empty())
        next = std::min(next, m_hangUpAt);
    if (m_changesAnnounced < m_cradle.changeCount())
        next = std::min(next, m_cradle.change(m_changesAnnounced).at);

    pollfd watched = {m_line.master(), static_cast<short>(POLLIN | (lineFull ? POLLOUT : 0)), 0};
    timespec timeout = {};
    const timespec *until = nullptr;
    if (std::isfinite(next)) {
        const double seconds = std::max(0.0, next - time);
        timeout.tv_sec = static_cast<time_t>(seconds);
        timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
        until = &timeout;
    }
    if (ppoll(&watched, 1, until, &stop.waitMask()) > 0 && (watched.revents & POLLIN))
        readIncoming();
}

void RadioLoop::trace(int radio, const char *direction, const std::uint8_t *bytes, std::size_t count) const
{
    if (!m_trace)
        return;
    if (m_cradle.takesTurns() && radio > 0)
        std::printf("radio %d ", radio);
    else if (m_cradle.takesTurns())
        std::printf("no radio ");
    std::printf("%s", direction);
    for (std::size_t i = 0; i < count; ++i)
        std::printf(" %02X", bytes[i]);
    std::printf("\n");
    std::fflush(stdout);
}
