#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The radio's 128-byte configuration memory; byte 127 is its checksum.
using RadioMemory = std::array<std::uint8_t, 128>;

// How the simulated radio answers, and how it misbehaves on request.
struct RadioBehaviour
{
    bool echo = false;             // the request byte comes back on the cable first
    bool silent = false;           // no answer to a request
    std::uint8_t requestAnswer = 0x06;
    std::uint8_t blockAnswer = 0x06;
    int stopAfter = -1;            // image bytes after which it falls silent; -1: never
    int hangUpAfter = -1;          // image bytes after which it drops the line; -1: never
    int pauseAfter = -1;           // image bytes of a read after which it pauses; -1: never
    int pauseMs = 0;               // how long that pause lasts
    bool badChecksum = false;      // reports or sends a checksum one off
    bool shortReply = false;       // ends a write with one byte instead of two
    int stuckByte = -1;            // memory byte a write leaves as it was; -1: none
};

struct RadioAnswer
{
    std::vector<std::uint8_t> bytes;
    bool hangUp = false; // drop the line once these bytes are out
    // The line stays quiet for pauseSeconds before the byte at pauseBefore.
    int pauseBefore = -1;
    double pauseSeconds = 0.0;
};

// The radio's side of the exchange, byte by byte: 0x19 starts a write of
// eight 16-byte blocks, each acknowledged, ending with a two-byte reply whose
// second byte is the checksum of what arrived; 0x18 starts a read of the 128
// bytes of memory, whose last byte is always the checksum of the other 127.
class RadioProtocol
{
public:
    RadioProtocol(const RadioBehaviour &behaviour, const RadioMemory &memory);

    // Handles one byte that has fully arrived from the program at `seconds`.
    RadioAnswer receive(std::uint8_t byte, double seconds);

    const RadioMemory &memory() const { return m_memory; }

    // True once after each write that filled the memory.
    bool takeMemoryWritten();

private:
    RadioAnswer answerRequest(std::uint8_t request);
    RadioAnswer takeImageByte(std::uint8_t byte);
    bool answersAt(int imageBytes) const;
    std::uint8_t reportedChecksum(const RadioMemory &memory) const;

    RadioBehaviour m_behaviour;
    RadioMemory m_memory;
    RadioMemory m_incoming{};
    bool m_writing = false;
    int m_received = 0;
    double m_lastByteAt = 0.0;
    bool m_memoryWritten = false;
};
