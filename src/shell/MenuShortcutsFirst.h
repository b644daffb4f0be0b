#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

// The menu's shortcuts run their commands from anywhere in the window, as
// the menu promises. A text box claims several of the same keys for its own
// editing (Ctrl+C, Ctrl+X, Ctrl+Y, Ctrl+U, ...) and would take them while it
// has the focus, which in the editors is nearly always; here the menu has
// them first, and a text box keeps only the keys that the menu leaves free.
// Installed on the application, it looks at the keys of this window only.
class MenuShortcutsFirst : public QObject
{
public:
    MenuShortcutsFirst(QWidget &window, const QList<QAction *> &menuItems, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMenuShortcut(const QKeyEvent &event) const;

    QWidget &m_window;
    QList<QKeySequence> m_shortcuts;
};
