#pragma once

#include "LoadedImage.h"

#include <QString>

#include <optional>

class Console;

// Opens a data file with the window program's checks and words ("File Not
// Found!", "Wrong File Type!", a file too short to hold the radio's memory),
// and refuses a path that is no file (a folder, a device, a FIFO) without
// opening it; each refusal goes to standard error with the file's name. A
// file longer than a data file opens with a note: its first 128 bytes are
// the memory.
std::optional<LoadedImage> LoadDataFile(const QString &path, Console &console);

// An image as Open would take it in: its band identified from the stored one.
LoadedImage ImageAsOpened(const ImageBytes &image);
