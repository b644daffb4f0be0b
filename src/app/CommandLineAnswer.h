#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The window program's answer to --help or --version (the arguments after
// the program's name): a text to print, after which the run ends. It needs no
// display, so that it is answered before any application object exists. Any
// other argument, Qt's own such as -platform included, gets no answer and the
// program starts as usual.
std::optional<QString> CommandLineAnswer(const QStringList &arguments);
