/*
 * Sets up a Qt core application with its name and version, after IgnoreBrokenPipes, and returns
 * the status RunCommandLine gives.
 */
#include "CommandLine.h"
#include "Console.h"
#include "InterruptWatch.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    IgnoreBrokenPipes();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klv480-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KLV480_VERSION));
    Console console;
    return RunCommandLine(QCoreApplication::arguments(), console);
}
