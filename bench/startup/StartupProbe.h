#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Watches the program's own start from inside, through an event filter on
// the application: notes when the splash first paints, ends the splash with
// a key as a user would once the program waits, and when the main window has painted and the event loop
// goes idle, prints the moments and the peak resident memory and quits.
// A message box on the way (a start-up problem) is printed and closed.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    explicit StartupProbe(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onIdle();

    QPointer<QWidget> m_splash;
    bool m_keySent = false;
    long long m_splashPainted = 0;
    long long m_splashEnded = 0;
    bool m_mainPainted = false;
    bool m_reported = false;
};
