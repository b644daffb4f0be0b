#pragma once

#include "HistoryWindowCommands.h"

struct AppContext;

// File > Radio History...: opens the radio history window on the history
// folder.
void ShowRadioHistory(AppContext &app, const HistoryWindowCommands &commands);
