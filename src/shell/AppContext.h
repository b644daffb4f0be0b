#pragma once

class ChildWindows;
class Dialogs;
class ImageHistory;
struct modPublics;

// What every window and command of the running program is handed: the shared
// state, the dialogs, the main window's child windows, and the history of
// the changes to the image.
struct AppContext
{
    modPublics &pub;
    Dialogs &dialogs;
    ChildWindows &children;
    ImageHistory &edits; // undo and redo
};
