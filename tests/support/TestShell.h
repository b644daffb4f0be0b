#pragma once

#include "AppContext.h"
#include "ChildWindows.h"
#include "ScriptedDialogs.h"
#include "modPublics.h"

#include <QMainWindow>
#include <QMdiArea>

// A main window with its child-window area, shared state and scripted
// dialogs, for tests of windows that live inside the main window.
struct TestShell
{
    TestShell();

    QMainWindow main;
    QMdiArea *area;
    modPublics pub;
    ScriptedDialogs dialogs;
    ChildWindows children;
    AppContext context;
};
