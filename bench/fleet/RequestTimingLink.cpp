#include "RequestTimingLink.h"

namespace {

// What a Receive exchange writes first after opening the port; later bytes
// of a write are image bytes and may have any value.
constexpr char ReceiveRequest = 0x18;

} // namespace

bool RequestTimingLink::open()
{
    m_opened = m_link.open();
    return m_opened;
}

void RequestTimingLink::write(const QByteArray &bytes)
{
    if (m_opened && bytes == QByteArray(1, ReceiveRequest))
        m_lastReceiveRequest = m_clock.now();
    m_opened = false;
    m_link.write(bytes);
}
