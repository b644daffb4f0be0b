#pragma once

#include "AppContext.h"
#include "ChildWindows.h"
#include "ImageHistory.h"
#include "ScriptedDialogs.h"
#include "modPublics.h"

#include <QMainWindow>
#include <QMdiArea>

// A main window with its child-window area, shared state, scripted dialogs
// and a history of the changes to the image, for tests of windows that live
// inside the main window.
struct TestShell
{
    TestShell();

    QMainWindow main;
    QMdiArea *area;
    modPublics pub;
    ScriptedDialogs dialogs;
    ChildWindows children;
    ImageHistory edits;
    AppContext context;
};
