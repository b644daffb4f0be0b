/*
 * Simulates the radio's side of the serial exchange one byte at a time. receive() sends each byte
 * either to answerRequest() or to takeImageByte(). answerRequest() opens a write or sends the
 * whole memory for a read. takeImageByte() collects the eight written blocks in m_incoming and
 * copies them into m_memory on the 128th byte. The RadioBehaviour given at construction shapes
 * every answer: echoes, other acknowledgements, silence, hang-ups, pauses, a checksum one off, or
 * a byte that a write leaves unchanged.
 */
#include "RadioProtocol.h"

#include <numeric>

namespace {

constexpr std::uint8_t WriteRequest = 0x19;
constexpr std::uint8_t ReadRequest = 0x18;
constexpr std::uint8_t Ack = 0x06;
constexpr int BlockSize = 16;
constexpr int MemorySize = 128;
// A write that pauses this long is abandoned, as the radio's own time-out
// would, so that the next request is not taken for image data.
constexpr double AbandonWriteAfterSeconds = 1.5;

// Adds bytes 0 to 126 in an unsigned int and keeps the low eight bits, so a sum of 300 becomes 44.
std::uint8_t SumOfFirst127(const RadioMemory &memory)
{
    return static_cast<std::uint8_t>(std::accumulate(memory.begin(), memory.end() - 1, 0u));
}

} // namespace

RadioProtocol::RadioProtocol(const RadioBehaviour &behaviour, const RadioMemory &memory)
    : m_behaviour(behaviour), m_memory(memory)
{
}

RadioAnswer RadioProtocol::receive(std::uint8_t byte, double seconds)
{
    // If more than 1.5 s have passed since the previous byte (say one at 2.0 s and the next at 3.6
    // s), the write is abandoned before this byte is looked at, so the byte is treated as a
    // request.
    if (m_writing && seconds - m_lastByteAt > AbandonWriteAfterSeconds)
        m_writing = false;
    m_lastByteAt = seconds;
    return m_writing ? takeImageByte(byte) : answerRequest(byte);
}

bool RadioProtocol::takeMemoryWritten()
{
    const bool written = m_memoryWritten;
    m_memoryWritten = false;
    return written;
}

bool RadioProtocol::answersAt(int imageBytes) const
{
    return m_behaviour.stopAfter < 0 || imageBytes <= m_behaviour.stopAfter;
}

std::uint8_t RadioProtocol::reportedChecksum(const RadioMemory &memory) const
{
    return static_cast<std::uint8_t>(SumOfFirst127(memory) + (m_behaviour.badChecksum ? 1 : 0));
}

RadioAnswer RadioProtocol::answerRequest(std::uint8_t request)
{
    if (request != WriteRequest && request != ReadRequest)
        return {}; // line noise between exchanges

    RadioAnswer answer;
    if (m_behaviour.echo)
        answer.bytes.push_back(request);
    if (m_behaviour.silent)
        return answer;
    answer.bytes.push_back(m_behaviour.requestAnswer);
    if (m_behaviour.requestAnswer != Ack)
        return answer;

    if (request == WriteRequest) {
        m_writing = true;
        m_received = 0;
        return answer;
    }

    // A read sends a copy whose last byte is the recomputed checksum, so the stored byte 127 never
    // reaches the program.
    RadioMemory outgoing = m_memory;
    outgoing.back() = reportedChecksum(m_memory);
    for (int i = 0; i < MemorySize; ++i) {
        // With hangUpAfter 40, bytes 0 to 39 go out and then the line drops; with stopAfter 40 the
        // read ends at the same place without hanging up.
        if (i == m_behaviour.hangUpAfter) {
            answer.hangUp = true;
            break;
        }
        if (!answersAt(i + 1))
            break;
        if (i == m_behaviour.pauseAfter) {
            answer.pauseBefore = static_cast<int>(answer.bytes.size());
            answer.pauseSeconds = m_behaviour.pauseMs / 1000.0;
        }
        answer.bytes.push_back(outgoing[i]);
    }
    return answer;
}

RadioAnswer RadioProtocol::takeImageByte(std::uint8_t byte)
{
    m_incoming[m_received++] = byte;
    // Only whole blocks are answered: after the 16th, 32nd and later bytes comes the block answer,
    // and after the 128th the full reply.
    if (m_received == m_behaviour.hangUpAfter)
        return {{}, true};
    if (m_received % BlockSize != 0 || !answersAt(m_received))
        return {};
    if (m_received < MemorySize)
        return {{m_behaviour.blockAnswer}, false};

    m_writing = false;
    const RadioMemory before = m_memory;
    m_memory = m_incoming;
    if (m_behaviour.stuckByte >= 0 && m_behaviour.stuckByte < MemorySize)
        m_memory[m_behaviour.stuckByte] = before[m_behaviour.stuckByte];
    m_memoryWritten = true;
    RadioAnswer answer{{m_behaviour.blockAnswer, Ack}, false};
    if (!m_behaviour.shortReply)
        answer.bytes.push_back(reportedChecksum(m_incoming));
    return answer;
}
