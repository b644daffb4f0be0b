/*
 * Filters application events so that a line edit's own undo and redo go first. It acts only on
 * shortcut overrides in an editable line edit of the given window. It lets the menu's shortcut
 * through only when the box has nothing left to undo or redo.
 */
#include "TypingUndoFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

TypingUndoFirst::TypingUndoFirst(QWidget &window, const QAction &undo, const QAction &redo, QObject *parent)
    : QObject(parent), m_window(window), m_undo(undo), m_redo(redo)
{
}

bool TypingUndoFirst::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || box->window() != &m_window || box->isReadOnly())
        return false;
    // The pressed key, as a sequence, is compared with each action's shortcut.
    const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
    const bool undo = pressed == m_undo.shortcut();
    const bool redo = pressed == m_redo.shortcut();
    if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable())) {
        // Not claimed by the box: the shortcut goes to the menu item.
        event->ignore();
        return true;
    }
    return false;
}
