#pragma once

#include <QCoreApplication>

// The application object of a fuzz target with windows, made once for the
// whole run as in the program: offscreen, with a settings store of its own.
void StartFuzzApplication();

// What the event loop does between two commands: repaints, and the deletion
// of the windows that were closed.
inline void LetEventsRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
