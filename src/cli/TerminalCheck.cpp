/*
 * Tells whether a C stream is a terminal, through _isatty on Windows and isatty elsewhere.
 */
#include "TerminalCheck.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>

bool IsTerminal(std::FILE *stream)
{
    return _isatty(_fileno(stream)) != 0;
}
#else
#include <unistd.h>

bool IsTerminal(std::FILE *stream)
{
    return isatty(fileno(stream)) == 1;
}
#endif
