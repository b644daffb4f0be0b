#pragma once

#include "RadioImage.h"

#include <QString>

#include <functional>

// What the radio history window asks of the rest of the program; the
// program's start fills it in, running each through the main window's
// command guard.
struct HistoryWindowCommands
{
    std::function<void(const QString &path)> open;                   // Open, as File > Open would
    std::function<void(const ImageBytes &image, int band)> send;     // Send of these bytes
    std::function<void(const QString &folder)> showFolder;           // the desktop's file manager
};
