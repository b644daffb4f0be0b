#pragma once

class QComboBox;

// A list changes by the mouse wheel only while it has the focus; over any
// other list the wheel goes on to what lies behind it, as when scrolling
// past. Nor does the wheel give a list the focus.
void TakeWheelOnlyWithFocus(QComboBox &list);
