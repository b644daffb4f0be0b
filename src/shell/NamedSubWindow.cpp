#include "NamedSubWindow.h"

#include <QCloseEvent>

void NamedSubWindow::closeEvent(QCloseEvent *event)
{
    // The base class asks the contents first; they may refuse.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
