#pragma once

#include "RadioProtocol.h"

#include <string>
#include <vector>

struct SimOptions;

// The radios on the line and when each is there: one radio all the time, or
// a cradle whose radios, numbered from 1, take turns, the cradle empty for a
// while before each arrives and after the last has left.
class RadioCradle
{
public:
    struct Change
    {
        double at; // seconds on the line's clock
        int radio;
        bool arrives; // or leaves
    };

    RadioCradle(const SimOptions &options, const RadioMemory &memory);

    bool takesTurns() const { return m_takesTurns; }
    // The radio on the line at `seconds`; 0 while the cradle is empty.
    int radioAt(double seconds) const;
    RadioProtocol &radio(int number) { return m_radios[number - 1]; }
    // Where the radio keeps its memory after each completed write; empty:
    // nowhere.
    std::string savePath(int number) const;

    // The arrivals and departures, in order of time.
    int changeCount() const;
    Change change(int index) const;

private:
    std::vector<RadioProtocol> m_radios;
    bool m_takesTurns;
    double m_presentSeconds;
    double m_absentSeconds;
    std::string m_savePath;
};
