#pragma once

class ChildWindows;
class Dialogs;
struct modPublics;

// What every window and command of the running program is handed: the shared
// state, the dialogs, and the main window's child windows.
struct AppContext
{
    modPublics &pub;
    Dialogs &dialogs;
    ChildWindows &children;
};
