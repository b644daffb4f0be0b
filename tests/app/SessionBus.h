#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own, made before the application. The
// accessibility bus that at-spi2-core starts on demand is found through it,
// and puts its socket in a runtime folder of its own, so that tests running
// side by side do not meet.
class SessionBus
{
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    bool running() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }

private:
    QTemporaryDir m_runtime;
    QProcess m_daemon;
    QString m_whyNot;
};
