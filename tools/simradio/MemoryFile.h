#pragma once

#include "RadioProtocol.h"

#include <string>

// The radio's memory as a *.K48 data file: its 128 bytes, nothing else.
// Both throw std::runtime_error with a message for the user.
RadioMemory LoadMemoryFile(const std::string &path);
void SaveMemoryFile(const std::string &path, const RadioMemory &memory);
