/*
 * Watches a starting program through its Show events and its event loop. The event filter prints
 * and closes each message box it sees shown and remembers the main window. onIdle runs each time
 * the thread's dispatcher is about to block, and waits until the main window is known and the loop
 * is the outermost one. It then triggers help once, prints the help list's first item and exits.
 */
#include "StartupWatch.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace {

void Print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Flushed at once, since stdout to a pipe is buffered and the parent reads these lines.
    std::fflush(stdout);
}

} // namespace

StartupWatch::StartupWatch()
{
    connect(QThread::currentThread()->eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StartupWatch::onIdle);
}

bool StartupWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto *box = qobject_cast<QMessageBox *>(watched)) {
        Print(QStringLiteral("message: ") + box->text());
        // Queued, so the box is accepted from the event loop after it has finished showing.
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    } else if (watched->objectName() == QLatin1String("frmMain")) {
        m_main = static_cast<QWidget *>(watched);
    }
    return false;
}

void StartupWatch::onIdle()
{
    // Waiting in the outermost loop: the load, with its message boxes, is over.
    if (!m_main || m_reported || QThread::currentThread()->loopLevel() != 1)
        return;
    // Reported only once, though aboutToBlock fires on every wait.
    m_reported = true;
    if (auto *help = m_main->findChild<QAction *>(QStringLiteral("mnuHelp2")))
        help->trigger();
    const auto *list = m_main->findChild<QListWidget *>(QStringLiteral("List1"));
    Print(QStringLiteral("help window: ") +
          (!list ? QStringLiteral("none") : list->count() > 0 ? list->item(0)->text() : QString()));
    QCoreApplication::exit(0);
}
