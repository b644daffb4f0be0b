#pragma once

#include "MainCommands.h"

class frmMain;

// The commands of the transfer, editor and file libraries, each bound to the
// main window's shared state, dialogs, child windows and time-out timer.
MainCommands HandedInCommands(frmMain &main);
