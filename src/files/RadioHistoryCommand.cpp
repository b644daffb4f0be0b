/*
 * Shows the history window through ChildWindows, with a lambda that builds frmHistory on the
 * history folder.
 */
#include "RadioHistoryCommand.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "RadioHistory.h"
#include "frmHistory.h"

void ShowRadioHistory(AppContext &app, const HistoryWindowCommands &commands)
{
    app.children.show(frmHistory::Name, [&app, commands] { return new frmHistory(app, commands, HistoryFolder()); });
}
