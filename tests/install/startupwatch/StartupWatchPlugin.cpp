/*
 * Creates the watch and installs it as an application-wide event filter; the name and parameters
 * are ignored.
 */
#include "StartupWatchPlugin.h"

#include "StartupWatch.h"

#include <QCoreApplication>

QObject *StartupWatchPlugin::create(const QString &, const QString &)
{
    auto *watch = new StartupWatch;
    QCoreApplication::instance()->installEventFilter(watch);
    return watch;
}
