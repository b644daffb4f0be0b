#pragma once

#include "RadioProtocol.h"

#include <string>

// What tells the radios of a cradle apart, radio k counted from 1: the name
// in their memory and the file their memory is saved in. The number has at
// least two digits in both.

// The memory with the name "RADIO k", padded with spaces, in bytes 112 to
// 126 and byte 127 the checksum of bytes 0 to 126.
RadioMemory NumberedMemory(const RadioMemory &memory, int radio);

// The path with "-k" before the file's extension, or at its end when it has
// none: radio.K48 becomes radio-01.K48 for radio 1.
std::string NumberedSavePath(const std::string &path, int radio);
