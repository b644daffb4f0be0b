#pragma once

#include <Qt>

// The mouse buttons as one code: left 1, right 2, middle 4, added together.
int MouseButtonCode(Qt::MouseButtons buttons);
// The modifier keys as one code: Shift 1, Ctrl 2, Alt 4, added together.
int ShiftKeyCode(Qt::KeyboardModifiers modifiers);

// Whether a mouse press on the toolbar reaches the hidden access to the
// diagnostic view: the left button alone, Alt alone, and a point strictly
// inside 2478 < X < 2780, 29 < Y < 331 in twips of toolbar coordinates.
bool IsDiagnosticSpot(int buttonCode, int shiftCode, double xTwips, double yTwips);
