#pragma once

#include "DataFileFolders.h"

struct AppContext;

// Open (mnuOpen): replaces the image by a chosen data file's contents and
// identifies the band from it. The stored band setting is left alone.
void OpenDataFile(AppContext &app, const DataFileFolders &folders = DataFileFolders::OfThisProgram());

// Open without the file dialog: the file at this path, with Open's checks
// and questions (a history entry opened from the radio history).
void OpenDataFileAt(AppContext &app, const QString &path);

// Save (mnuSave): writes image bytes 0 to 127 to a chosen data file.
void SaveDataFile(AppContext &app, const DataFileFolders &folders = DataFileFolders::OfThisProgram());
