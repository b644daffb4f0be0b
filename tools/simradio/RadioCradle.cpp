/*
 * Holds the radios on the line and works out which one is present at a given time. With no cradle
 * there is one radio, always present as number 1. With a cradle each radio in turn gets an absent
 * span followed by a present span, and both radioAt and change derive their times from those two
 * durations alone.
 */
#include "RadioCradle.h"

#include "RadioNumbering.h"
#include "SimOptions.h"

#include <cmath>

// The cradle is used when options.cradle is above 0. Each cradle radio gets a copy of the memory
// marked with its number by NumberedMemory.
RadioCradle::RadioCradle(const SimOptions &options, const RadioMemory &memory)
    : m_takesTurns(options.cradle > 0), m_presentSeconds(options.presentMs / 1000.0),
      m_absentSeconds(options.absentMs / 1000.0), m_savePath(options.savePath)
{
    if (!m_takesTurns) {
        m_radios.emplace_back(options.behaviour, memory);
        return;
    }
    m_radios.reserve(options.cradleBehaviours.size());
    for (std::size_t i = 0; i < options.cradleBehaviours.size(); ++i)
        m_radios.emplace_back(options.cradleBehaviours[i], NumberedMemory(memory, static_cast<int>(i) + 1));
}

int RadioCradle::radioAt(double seconds) const
{
    if (!m_takesTurns)
        return 1;
    const double turn = m_absentSeconds + m_presentSeconds;
    // For example, with 1 s absent and 2 s present a turn is 3 s. At 4.5 s the slot is 1, and
    // since 4.5 − 3 = 1.5 ≥ 1 radio 2 is present. At 3.5 s the remainder is 0.5 < 1, so the cradle
    // is empty (0). Times before 0 or past the last slot also give 0.
    const double slot = std::floor(seconds / turn);
    if (slot < 0.0 || slot >= static_cast<double>(m_radios.size()))
        return 0;
    return seconds - slot * turn >= m_absentSeconds ? static_cast<int>(slot) + 1 : 0;
}

std::string RadioCradle::savePath(int number) const
{
    return m_takesTurns && !m_savePath.empty() ? NumberedSavePath(m_savePath, number) : m_savePath;
}

int RadioCradle::changeCount() const
{
    return m_takesTurns ? 2 * static_cast<int>(m_radios.size()) : 0;
}

RadioCradle::Change RadioCradle::change(int index) const
{
    // Even indexes are arrivals and odd ones are departures. With the same 1 s and 2 s, index 3 is
    // radio 2 leaving at (2 − 1) × 3 + 1 + 2 = 6 s.
    const int radio = index / 2 + 1;
    const bool arrives = index % 2 == 0;
    const double arrival = (radio - 1) * (m_absentSeconds + m_presentSeconds) + m_absentSeconds;
    return {arrives ? arrival : arrival + m_presentSeconds, radio, arrives};
}
