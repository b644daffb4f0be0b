#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

class ChildWindows;
class QMdiSubWindow;
class frmProgressBar;

// frmProgressBar in the main window for the data phase of a transfer. It is
// built, hidden and already under the title it will show, when this is
// made, so that a transfer can have it built while the radio's answer is
// still on the line, and it closes when this goes out of scope, so that
// every way out of the phase closes it. Safe when the user has closed the
// window meanwhile.
class ProgressWindow
{
public:
    ProgressWindow(ChildWindows &children, const QString &title);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // Shows the window, centred in the main window, with this title and the
    // bar at 0.
    void show(const QString &title);
    // The bar takes the value at once; the screen shows it at the next
    // repaint, and repaints come no closer together than a screen refresh.
    void setBar(int value);
    // Closing a window that is not shown does nothing.
    void close();

private:
    void build(const QString &title);
    void repaintChanged();

    ChildWindows &m_children;
    QPointer<QMdiSubWindow> m_window;
    QPointer<frmProgressBar> m_form;
    // What of the bar changed since it was last repainted, and when that was.
    QRect m_unpainted;
    QElapsedTimer m_sinceRepaint;
    QTimer m_repaintLater;
};
