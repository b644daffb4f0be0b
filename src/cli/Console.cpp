#include "Console.h"

#include "TerminalCheck.h"

#include <cstdio>

namespace {

void Put(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

Console::Console() : m_inputIsTerminal(IsTerminal(stdin)), m_errorIsTerminal(IsTerminal(stderr)) {}

void Console::out(const QString &line)
{
    Put(stdout, line + u'\n');
}

bool Console::outBytes(const QByteArray &bytes)
{
    const size_t size = static_cast<size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}

void Console::err(const QString &line)
{
    Put(stderr, line + u'\n');
}

void Console::errText(const QString &text)
{
    Put(stderr, text);
}

std::optional<QString> Console::readLine()
{
    QByteArray line;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        line += buffer;
        if (line.endsWith('\n')) {
            line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
            return QString::fromLocal8Bit(line);
        }
    }
    // A signal leaves the stream in error; the next read must try afresh.
    std::clearerr(stdin);
    if (line.isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(line);
}
