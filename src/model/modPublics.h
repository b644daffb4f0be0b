#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QString>

// The one shared state of the running program. Windows and commands are
// handed a reference to it; nothing else keeps state beyond its controls.
struct modPublics
{
    ImageBytes RadioImage{};
    BandState Band;
    bool DataSaved = false;
    QString HelpTopic;
    bool HelpFilePresent = false;
    QString ComPortText;
    bool TimedOut = false;
    // The data file the image was last opened from or saved to; empty after
    // a Receive and at start.
    QString DataFilePath;
    // A setup that could not be kept in the radio history is told once a run.
    bool HistoryFaultShown = false;
};
