#pragma once

#include <QMdiSubWindow>

// A child window that reports when it has really closed. Its contents are
// deleted later, so the window's pointer alone would still show it as open
// for a moment; the name must be free at once, for the next show() to load a
// fresh window.
class NamedSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    using QMdiSubWindow::QMdiSubWindow;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape does what the window's close control does, where it has one.
    void keyPressEvent(QKeyEvent *event) override;
};
