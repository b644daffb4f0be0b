#pragma once

#include "DataFileFolders.h"

struct AppContext;

// Import Channels: fits a chosen channel list onto the image, shows what it
// does channel by channel and changes the image only when the user accepts.
void ImportChannels(AppContext &app, const DataFileFolders &folders = DataFileFolders::OfThisProgram());

// Export Channels: writes the channels in use as a channel list. The image
// and whether it counts as saved stay as they are.
void ExportChannels(AppContext &app, const DataFileFolders &folders = DataFileFolders::OfThisProgram());
