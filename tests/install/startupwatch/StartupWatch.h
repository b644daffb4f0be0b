#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Watches an installed program's start from inside, for a test outside it:
// prints the text of each message box that comes up (and closes the box),
// and once the main window has loaded and the program waits for the user,
// chooses Help as the user would, prints the first line the help window
// shows, and ends the program.
class StartupWatch : public QObject
{
    Q_OBJECT

public:
    StartupWatch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onIdle();

    QPointer<QWidget> m_main;
    bool m_reported = false;
};
