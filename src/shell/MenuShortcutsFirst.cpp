#include "MenuShortcutsFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

MenuShortcutsFirst::MenuShortcutsFirst(QWidget &window, const QList<QAction *> &menuItems, QObject *parent)
    : QObject(parent), m_window(window)
{
    for (const QAction *item : menuItems) {
        if (!item->shortcut().isEmpty())
            m_shortcuts << item->shortcut();
    }
}

bool MenuShortcutsFirst::isMenuShortcut(const QKeyEvent &event) const
{
    return m_shortcuts.contains(QKeySequence(event.keyCombination()));
}

bool MenuShortcutsFirst::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window || !isMenuShortcut(static_cast<QKeyEvent &>(*event)))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Not claimed: the shortcut goes to the menu item.
        event->ignore();
    } else {
        // Reaches the box only while the menu item is greyed out (a command
        // runs); the key still does not edit the text.
        event->accept();
    }
    return true;
}
