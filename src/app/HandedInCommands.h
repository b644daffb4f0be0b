#pragma once

#include "MainCommands.h"

class SerialLink;
class frmMain;

// The commands of the transfer, editor and file libraries, each bound to the
// main window's shared state, dialogs, child windows and time-out timer, and
// to the one serial link of the run.
MainCommands HandedInCommands(frmMain &main, SerialLink &link);
