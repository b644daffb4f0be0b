/*
 * Turns mouse buttons and modifier keys into summed bit codes and tests them with a twips position
 * for the toolbar's hidden spot.
 */
#include "DiagnosticSpot.h"

int MouseButtonCode(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) + (buttons.testFlag(Qt::RightButton) ? 2 : 0) +
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int ShiftKeyCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

bool IsDiagnosticSpot(int buttonCode, int shiftCode, double xTwips, double yTwips)
{
    constexpr int LeftButtonAlone = 1;
    constexpr int AltAlone = 4;
    // Exact equality means extra buttons or keys fail: left plus right gives 3, and Alt plus Shift
    // gives 5.
    return buttonCode == LeftButtonAlone && shiftCode == AltAlone && xTwips > 2478 && xTwips < 2780 && yTwips > 29 &&
           yTwips < 331;
}
