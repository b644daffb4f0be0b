#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the window program answers on its command line instead of opening a
// window: the text to print and the exit status.
struct CommandLineAnswer
{
    QString text;
    int status = 0; // 0: the text goes to standard output; otherwise to standard error
};

// The answer to the arguments after the program's name: --help and --version
// print their text; an option the program does not know, or an argument
// where it takes none, gets a usage message and status 2. None where the
// program starts: no arguments, or Qt's own options (-platform and the like)
// only. It needs no display, so it is answered before any application object
// exists. The first argument that asks for an answer gives it.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments);
