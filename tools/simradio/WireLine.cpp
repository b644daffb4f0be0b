#include "WireLine.h"

#include <algorithm>

WireLine::WireLine(int baud) : m_byteSeconds(baud > 0 ? 10.0 / baud : 0.0) {}

double WireLine::carry(double seconds)
{
    // A byte handed in while the line is busy queues behind the last one; at 9600 baud each byte
    // adds about 1.04 ms.
    m_freeAt = std::max(m_freeAt, seconds) + m_byteSeconds;
    return m_freeAt;
}
