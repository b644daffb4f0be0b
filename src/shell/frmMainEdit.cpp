// The Edit menu: undo and redo of the changes to the image, the channels on
// the clipboard, and the items of the child window that has the focus.
#include "frmMain.h"

#include "ChildForm.h"
#include "TypingUndoFirst.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The item starts with empty text; updateUndoItems writes its caption.
QAction *AddHistoryItem(QMenu &menu, const QString &name, const QKeySequence &shortcut)
{
    QAction *item = menu.addAction(QString());
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

// Example: ItemText("Undo", true, "Edit channel") gives "Undo Edit channel"; when can is false the
// step is ignored and the result is just "Undo".
QString ItemText(const QString &verb, bool can, const QString &step)
{
    return can ? verb + u' ' + step : verb;
}

} // namespace

void frmMain::createEditMenu()
{
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QUndoStack &stack = m_edits.stack();

    // Not among the commands that the menu takes from a text box: the box
    // keeps these keys while it has typing of its own to undo.
    m_undo = AddHistoryItem(*edit, QStringLiteral("mnuUndo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = AddHistoryItem(*edit, QStringLiteral("mnuRedo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Undo and redo go through the guard like any command, so they have no effect while another
    // command is running.
    connect(m_undo, &QAction::triggered, this, [this, &stack] { m_guard.run([&stack] { stack.undo(); }); });
    connect(m_redo, &QAction::triggered, this, [this, &stack] { m_guard.run([&stack] { stack.redo(); }); });
    QApplication::instance()->installEventFilter(new TypingUndoFirst(*this, *m_undo, *m_redo, this));

    addMenuItem(edit, QStringLiteral("mnuCopyChannels"), QStringLiteral("Copy Channels"),
                Qt::CTRL | Qt::SHIFT | Qt::Key_C, handedIn(&MainCommands::copyChannels));
    addMenuItem(edit, QStringLiteral("mnuPasteChannels"), QStringLiteral("Paste Channels"),
                Qt::CTRL | Qt::SHIFT | Qt::Key_V, handedIn(&MainCommands::pasteChannels));

    // Any change in what can be undone or redone, or in its description, refreshes the text and
    // enabled state of both items.
    connect(&stack, &QUndoStack::canUndoChanged, this, &frmMain::updateUndoItems);
    connect(&stack, &QUndoStack::canRedoChanged, this, &frmMain::updateUndoItems);
    connect(&stack, &QUndoStack::undoTextChanged, this, &frmMain::updateUndoItems);
    connect(&stack, &QUndoStack::redoTextChanged, this, &frmMain::updateUndoItems);
    updateUndoItems();

    // A snapshot of the menu's own items, taken after they have all been added; anything not in it
    // is treated as a child's item.
    const QList<QAction *> ownItems = edit->actions();
    connect(edit, &QMenu::aboutToShow, this, [this, edit, ownItems] { showChildEditItems(*edit, ownItems); });
}

// Runs each time the menu opens: it removes the items the last child added, then appends the edit
// actions of the active child. With no active sub-window, or a widget that is not a ChildForm, no
// child items are added.
void frmMain::showChildEditItems(QMenu &edit, const QList<QAction *> &ownItems)
{
    for (QAction *item : edit.actions()) {
        if (!ownItems.contains(item))
            edit.removeAction(item);
    }
    const QMdiSubWindow *active = m_area->activeSubWindow();
    if (const auto *child = active ? dynamic_cast<const ChildForm *>(active->widget()) : nullptr)
        edit.addActions(child->editActions());
}

void frmMain::updateUndoItems()
{
    const QUndoStack &stack = m_edits.stack();
    // Disabled while a command runs, even when the stack could undo; the guard's idle callback
    // calls this again when the command ends.
    const bool idle = !m_guard.busy();
    m_undo->setText(ItemText(QStringLiteral("Undo"), stack.canUndo(), stack.undoText()));
    m_undo->setEnabled(idle && stack.canUndo());
    m_redo->setText(ItemText(QStringLiteral("Redo"), stack.canRedo(), stack.redoText()));
    m_redo->setEnabled(idle && stack.canRedo());
}
