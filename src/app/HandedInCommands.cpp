#include "HandedInCommands.h"

#include "DataFileCommands.h"
#include "EditorCommands.h"
#include "PrintReport.h"
#include "frmMain.h"

// One line per command; a command not handed in does nothing when chosen.
MainCommands HandedInCommands(frmMain &main)
{
    AppContext &context = main.context();
    MainCommands commands;
    commands.open = [&context] { OpenDataFile(context); };
    commands.save = [&context] { SaveDataFile(context); };
    commands.print = [&context] { PrintReport(context); };
    commands.showSysData = [&context] { ShowSysData(context); };
    commands.showChanData = [&context] { ShowChanData(context); };
    return commands;
}
