#pragma once

class QApplication;

// The whole run once the application object exists: the check for another
// instance, the splash, the main window with every command handed in, and
// the event loop. Returns the exit code.
int RunProgram(QApplication &app);
