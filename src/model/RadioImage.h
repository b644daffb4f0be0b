#pragma once

#include <QtGlobal>

#include <array>

// The radio's configuration memory as the program holds it. Only bytes 0 to 127
// are the radio's; the rest exists so that a data file may fill it and the
// diagnostic view may show it.
using ImageBytes = std::array<quint8, 256>;

namespace ImageOffset {
constexpr int BandCode = 1;
constexpr int RefDividerHigh = 2;
constexpr int RefDividerLow = 3;
constexpr int ScanSpeed = 4;
constexpr int CtcssDwell = 5;
constexpr int DcsDwell = 6;
constexpr int ChannelCount = 7;
constexpr int FirstChannelRecord = 16;
constexpr int RadioFileName = 112;
constexpr int RadioFileNameLength = 15;
constexpr int Checksum = 127;
constexpr int RadioMemorySize = 128;
} // namespace ImageOffset

constexpr char DefaultRadioFileName[] = "TORVALE COMMS  ";

// The 8-bit sum of bytes 0 to 126; byte 127 and the bytes past the radio's
// memory take no part.
quint8 ImageChecksum(const ImageBytes &image);
