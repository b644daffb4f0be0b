/*
 * Answers the command line first, with no display needed, and builds the QApplication and runs the
 * program only when no answer is due.
 */
#include "CommandLineAnswer.h"
#include "RunProgram.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments)) {
        std::fputs(answer->text.toLocal8Bit().constData(), answer->status == 0 ? stdout : stderr);
        return answer->status;
    }

    QApplication app(argc, argv);
    return RunProgram(app);
}
