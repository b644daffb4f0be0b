#pragma once

// What klv480-cli tells the script that ran it.
namespace ExitStatus {
constexpr int Done = 0;          // for diff and verify: no difference
constexpr int Differences = 1;
constexpr int WrongUse = 2;      // also a file that cannot be read or written or is no data file
constexpr int PortNotOpened = 3;
constexpr int RadioFault = 4;    // a time-out, a wrong answer, a broken line
constexpr int ChecksumError = 5;
constexpr int Interrupted = 130; // Ctrl+C, as shells report it
} // namespace ExitStatus
