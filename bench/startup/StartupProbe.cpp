/*
 * Instruments start-up from inside the process. The constructor hooks onIdle to the dispatcher's
 * aboutToBlock. eventFilter, installed on the application, stamps the splash window's first paint
 * and the splash's key press, marks a main-window paint only after that, and rejects each dialog
 * as it shows. onIdle posts one key to the splash once it has painted. Once the main window has
 * painted, onIdle prints the moments and the peak memory once, then exits the event loop.
 */
#include "StartupProbe.h"

#include "MonotonicClock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {

long long PeakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // VmHWM holds the peak resident set in kB; the first word after the label is taken, and -1
        // means the file or the line was missing.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool InWindow(QObject *object, const char *windowName)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window()->objectName() == QLatin1String(windowName);
}

} // namespace

StartupProbe::StartupProbe(QObject *parent) : QObject(parent)
{
    connect(QThread::currentThread()->eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StartupProbe::onIdle);
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_splashPainted && InWindow(watched, "frmSplash")) {
        m_splashPainted = MonotonicNanoseconds();
        m_splash = static_cast<QWidget *>(watched)->window();
    } else if (event->type() == QEvent::KeyPress && !m_splashEnded && watched->objectName() == QLatin1String("frmSplash")) {
        m_splashEnded = MonotonicNanoseconds();
    } else if (event->type() == QEvent::Paint && m_splashEnded && InWindow(watched, "frmMain")) {
        m_mainPainted = true;
    } else if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched)) {
            std::fprintf(stderr, "a dialog came up during start-up (%s); closed\n", qPrintable(dialog->windowTitle()));
            // Queued so the reject runs after the Show event has been delivered.
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::onIdle()
{
    // The user's key comes once the program waits with its splash up.
    if (m_splash && !m_keySent) {
        m_keySent = true;
        QCoreApplication::postEvent(m_splash, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        return;
    }
    if (m_reported || !m_mainPainted)
        return;
    m_reported = true;
    const long long idle = MonotonicNanoseconds();
    std::printf("splash_painted %lld\nsplash_ended %lld\nmain_idle %lld\npeak_rss_kb %lld\n", m_splashPainted,
                m_splashEnded, idle, PeakResidentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
