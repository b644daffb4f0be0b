#pragma once

#include <QObject>

class QAction;
class QWidget;

// Undo and Redo pressed in a text box: the box undoes and redoes its own
// typing first, as it always did; once it has none left, the keys reach the
// Edit menu and undo and redo the changes to the image. Installed on the
// application, it looks at the keys of this window only.
class TypingUndoFirst : public QObject
{
public:
    TypingUndoFirst(QWidget &window, const QAction &undo, const QAction &redo, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    const QAction &m_undo;
    const QAction &m_redo;
};
