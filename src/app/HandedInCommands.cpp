#include "HandedInCommands.h"

#include "frmMain.h"

// One line per command, as each library lands; a command not handed in yet
// does nothing when chosen.
MainCommands HandedInCommands([[maybe_unused]] frmMain &main)
{
    MainCommands commands;
    return commands;
}
