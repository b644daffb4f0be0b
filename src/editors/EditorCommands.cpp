/*
 * Opens each editor through the context's child-window registry under its name, passing a factory
 * that builds the window on the shared context.
 */
#include "EditorCommands.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "frmChanData.h"
#include "frmSysData.h"

QWidget *ShowSysData(AppContext &context)
{
    return context.children.show(SysDataWindowName, [&context] { return new frmSysData(context); });
}

QWidget *ShowChanData(AppContext &context)
{
    return context.children.show(ChanDataWindowName, [&context] { return new frmChanData(context); });
}
