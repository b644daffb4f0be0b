#pragma once

#include <QPointer>
#include <QString>

class ChildWindows;
class QMdiSubWindow;
class frmProgressBar;

// Shows frmProgressBar in the main window for the data phase of a transfer
// and closes it when this goes out of scope, so that every way out of the
// phase closes it. Safe when the user has closed the window meanwhile.
class ProgressWindow
{
public:
    explicit ProgressWindow(ChildWindows &children);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // Shows the window, centred in the main window, with this title and the
    // bar at 0.
    void show(const QString &title);
    void setBar(int value);
    // Closing a window that is not shown does nothing.
    void close();

private:
    ChildWindows &m_children;
    QPointer<QMdiSubWindow> m_window;
    QPointer<frmProgressBar> m_form;
};
