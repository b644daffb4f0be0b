#include "RadioLoop.h"

#include "MemoryFile.h"
#include "PseudoTerminal.h"
#include "SimOptions.h"
#include "StopSignals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

RadioLoop::RadioLoop(PseudoTerminal &line, RadioProtocol &radio, const SimOptions &options)
    : m_line(line), m_radio(radio), m_savePath(options.savePath), m_trace(options.trace), m_toRadio(options.baud),
      m_toProgram(options.baud), m_start(std::chrono::steady_clock::now())
{
}

void RadioLoop::run(const StopSignals &stop)
{
    while (!stop.requested()) {
        const double time = now();
        answerArrivedBytes(time);
        writeDueBytes(time);
        saveWrittenMemory();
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
        for (ssize_t i = 0; i < count; ++i)
            m_arriving.push_back({buffer[i], m_toRadio.carry(time)});
        trace("rx", buffer, static_cast<std::size_t>(count));
    }
}

void RadioLoop::answerArrivedBytes(double time)
{
    // A radio that has decided to drop the line answers nothing more.
    while (m_hangUpAt < 0.0 && !m_arriving.empty() && m_arriving.front().at <= time) {
        const TimedByte arrived = m_arriving.front();
        m_arriving.pop_front();
        const RadioAnswer answer = m_radio.receive(arrived.byte, arrived.at);
        double lastOut = arrived.at;
        for (std::size_t i = 0; i < answer.bytes.size(); ++i) {
            const bool pause = static_cast<int>(i) == answer.pauseBefore;
            lastOut = m_toProgram.carry(pause ? lastOut + answer.pauseSeconds : arrived.at);
            m_leaving.push_back({answer.bytes[i], lastOut});
        }
        if (answer.hangUp)
            m_hangUpAt = lastOut;
    }
}

void RadioLoop::writeDueBytes(double time)
{
    std::vector<std::uint8_t> due;
    for (const TimedByte &leaving : m_leaving) {
        if (leaving.at > time)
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
    trace("tx", due.data(), static_cast<std::size_t>(written));
    m_leaving.erase(m_leaving.begin(), m_leaving.begin() + written);
}

void RadioLoop::saveWrittenMemory()
{
    if (!m_radio.takeMemoryWritten() || m_savePath.empty())
        return;
    try {
        SaveMemoryFile(m_savePath, m_radio.memory());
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

void RadioLoop::trace(const char *direction, const std::uint8_t *bytes, std::size_t count) const
{
    if (!m_trace)
        return;
    std::printf("%s", direction);
    for (std::size_t i = 0; i < count; ++i)
        std::printf(" %02X", bytes[i]);
    std::printf("\n");
    std::fflush(stdout);
}
