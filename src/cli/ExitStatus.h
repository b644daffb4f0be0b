#pragma once

// What klv480-cli tells the script that ran it.
namespace ExitStatus {
constexpr int Done = 0;          // for diff and verify: no difference
constexpr int Differences = 1;
constexpr int WrongUse = 2;      // also a file that cannot be read or written or is no data file,
                                 // and standard output that cannot be written
constexpr int PortNotOpened = 3;
constexpr int RadioFault = 4;    // a time-out, a wrong answer, a broken line
constexpr int ChecksumError = 5;
// Ended by a signal, 128 and its number as shells report it.
constexpr int HungUp = 129;      // SIGHUP: the terminal or SSH session closed
constexpr int Interrupted = 130; // SIGINT: Ctrl+C
constexpr int Terminated = 143;  // SIGTERM: a request to end, from kill or a shutdown
} // namespace ExitStatus
