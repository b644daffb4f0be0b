/*
 * Emits closed only when the close event stays accepted after the base handling. A plain Escape
 * closes the window when it shows a close control.
 */
#include "NamedSubWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

void NamedSubWindow::closeEvent(QCloseEvent *event)
{
    // The base class asks the contents first; they may refuse.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void NamedSubWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::WindowFlags flags = windowFlags();
    // Without CustomizeWindowHint the frame keeps its close button; with it, only
    // WindowCloseButtonHint gives one.
    const bool hasCloseControl = !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && hasCloseControl) {
        event->accept();
        close();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}
