#pragma once

#include "RadioProtocol.h"
#include "WireLine.h"

#include <chrono>
#include <cstddef>
#include <deque>

class PseudoTerminal;
class RadioCradle;
class StopSignals;
struct SimOptions;

// Carries bytes between the pseudo-terminal and the radio with the wire time
// of the line: a byte the program writes reaches the radio only once it could
// have crossed the line, and each answer byte reaches the program only once
// the line has carried it. With a cradle, a byte reaches the radio there when
// it arrives, or nobody, and a radio's answer ends where the radio leaves.
// Sleeps until the line or the next such moment needs it.
class RadioLoop
{
public:
    RadioLoop(PseudoTerminal &line, RadioCradle &cradle, const SimOptions &options);

    // Runs until a stop is requested or the radio drops the line.
    void run(const StopSignals &stop);

private:
    struct TimedByte
    {
        std::uint8_t byte;
        double at; // seconds on the loop's clock
        int radio; // the radio it reaches or comes from; 0: none
    };

    double now() const;
    void readIncoming();
    void announceChanges(double time);
    void answerArrivedBytes(double time);
    void sendAnswer(const TimedByte &request, const RadioAnswer &answer);
    void writeDueBytes(double time);
    void saveWrittenMemory(int radio);
    void waitForLine(double time, const StopSignals &stop);
    void trace(int radio, const char *direction, const std::uint8_t *bytes, std::size_t count) const;

    PseudoTerminal &m_line;
    RadioCradle &m_cradle;
    bool m_trace;
    WireLine m_toRadio;
    WireLine m_toProgram;
    std::chrono::steady_clock::time_point m_start;
    std::deque<TimedByte> m_arriving; // from the program, still on the line
    std::deque<TimedByte> m_leaving;  // the radio's answers, still on the line
    double m_hangUpAt = -1.0;         // when the line drops; negative: never
    int m_changesAnnounced = 0;       // arrivals and departures traced
};
