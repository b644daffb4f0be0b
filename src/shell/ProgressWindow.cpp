#include "ProgressWindow.h"

#include "ChildWindows.h"
#include "frmProgressBar.h"

#include <QMdiSubWindow>
#include <QProgressBar>

ProgressWindow::ProgressWindow(ChildWindows &children) : m_children(children)
{
    build();
}

ProgressWindow::~ProgressWindow()
{
    close();
}

void ProgressWindow::build()
{
    m_form = new frmProgressBar;
    m_window = m_children.addUnnamed(m_form);
    m_window->adjustSize();
    m_children.CenterChild(*m_form);
}

void ProgressWindow::show(const QString &title)
{
    if (!m_window)
        build();
    m_form->setWindowTitle(title);
    m_window->setWindowTitle(title);
    m_form->ProgressBar1->setValue(0);
    m_window->show();
}

void ProgressWindow::setBar(int value)
{
    if (!m_form || m_form->ProgressBar1->value() == value)
        return;
    // QProgressBar paints each new value at once, which would hold up the
    // bytes of the transfer; painted by the event loop instead, it happens
    // in the wait that follows, while the bytes cross the line.
    QProgressBar *bar = m_form->ProgressBar1;
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

void ProgressWindow::close()
{
    if (m_window)
        m_window->close();
    m_window = nullptr;
    m_form = nullptr;
}
