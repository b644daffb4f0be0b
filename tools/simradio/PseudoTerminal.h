#pragma once

#include <string>

// A pseudo-terminal whose device (the slave side) the program opens as its
// serial port; the radio talks through the master side.
class PseudoTerminal
{
public:
    // Throws std::runtime_error when the system gives none.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    int master() const { return m_master; }
    const std::string &devicePath() const { return m_devicePath; }

    // Drops the line as a pulled cable would: both sides close.
    void hangUp();

private:
    int m_master = -1;
    // Held open so that the master does not report a hang-up, over and
    // over, while the program has the port closed between commands.
    int m_slave = -1;
    std::string m_devicePath;
};
