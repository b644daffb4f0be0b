#include "HandedInCommands.h"

#include "EditorCommands.h"
#include "frmMain.h"

// One line per command; a command not handed in does nothing when chosen.
MainCommands HandedInCommands(frmMain &main)
{
    AppContext &context = main.context();
    MainCommands commands;
    commands.showSysData = [&context] { ShowSysData(context); };
    commands.showChanData = [&context] { ShowChanData(context); };
    return commands;
}
