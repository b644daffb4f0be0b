#pragma once

// One direction of the serial line at a given speed: every byte occupies it
// for ten bit times (start, eight data, stop), one after the other.
class WireLine
{
public:
    // A baud rate of 0 models no wire time at all.
    explicit WireLine(int baud);

    // When a byte handed to the line at `seconds` has fully crossed it.
    double carry(double seconds);

private:
    double m_byteSeconds;
    double m_freeAt = 0.0;
};
