/*
 * Starts a private dbus-daemon for the test and points the session-bus and runtime-directory
 * variables at it. Any failure is recorded in m_whyNot rather than thrown. The destructor stops
 * the daemon.
 */
#include "SessionBus.h"

#include <QStandardPaths>

SessionBus::SessionBus()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        m_whyNot = QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon; scripts/install-deps.sh)");
        return;
    }
    // "--print-address=1" makes the daemon write its address to standard output, ending it with a
    // newline.
    m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
    QByteArray address;
    // Output is gathered until a newline arrives, waiting up to 10 seconds per read.
    while (!address.contains('\n') && m_daemon.waitForReadyRead(10000))
        address += m_daemon.readAllStandardOutput();
    if (!address.contains('\n')) {
        m_whyNot = QStringLiteral("dbus-daemon did not start: %1")
                       .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError()));
        m_daemon.kill();
        m_daemon.waitForFinished();
        return;
    }
    // The trailing newline is trimmed before the address is exported.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

SessionBus::~SessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // The daemon gets 5 seconds to exit after terminate before it is killed.
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished();
}
