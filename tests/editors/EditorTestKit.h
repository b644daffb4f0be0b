#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QMdiSubWindow;
class QWidget;

// What a user does with the editors' controls, through mouse and keyboard.

// Clicks the list open and chooses the entry at the position with Return.
// False when the click did not open the list (the focus stayed elsewhere).
bool PickEntry(QComboBox *list, int position);

// Clicks into the box, selects its contents and types the text over them.
void TypeInto(QLineEdit *box, const QString &text);

// Clicks the close button in the child window's title bar.
void ClickCloseBox(QMdiSubWindow *window);

// Presses Tab in the widget that has the focus.
void PressTab();

QWidget *FocusWidget();
