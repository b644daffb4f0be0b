/*
 * Starts an Xvfb server, waits for it to print its display number, and then points DISPLAY and the
 * Qt platform at it. On any failure it records the reason in m_whyNot and leaves the environment
 * unchanged, so running() is false. The destructor stops the server, first gently and then by
 * force.
 */
#include "XvfbDisplay.h"

#include <QStandardPaths>

XvfbDisplay::XvfbDisplay()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_whyNot = QStringLiteral("Xvfb is not installed (Debian package xvfb; scripts/install-deps.sh)");
        return;
    }
    // Xvfb writes the display's number to standard output once it takes
    // connections.
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    QByteArray number;
    // The output may arrive in pieces. Reading stops at the first newline, or after 10 s with no
    // new output.
    while (!number.contains('\n') && m_server.waitForReadyRead(10000))
        number += m_server.readAllStandardOutput();
    // With no newline, the server is taken as failed. It is killed and reaped so that no process
    // outlives this object.
    if (!number.contains('\n')) {
        m_whyNot =
            QStringLiteral("Xvfb did not start: %1").arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
        m_server.kill();
        m_server.waitForFinished();
        return;
    }
    // For example, output "99\n" trims to "99" and sets DISPLAY to ":99".
    qputenv("DISPLAY", ':' + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Asks the server to exit, kills it if it has not exited within 5 s, then waits for it to be
    // reaped.
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished();
}
