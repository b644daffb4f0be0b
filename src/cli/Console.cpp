#include "Console.h"

#include "TerminalCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool Put(std::FILE *stream, const QString &text)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written;
}

} // namespace

Console::Console() : m_inputIsTerminal(IsTerminal(stdin)), m_errorIsTerminal(IsTerminal(stderr)) {}

void Console::out(const QString &line)
{
    noteOutput(Put(stdout, line + u'\n'));
}

bool Console::outBytes(const QByteArray &bytes)
{
    const size_t size = static_cast<size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    const bool delivered = std::fflush(stdout) == 0 && written;
    noteOutput(delivered);
    return delivered;
}

void Console::noteOutput(bool written)
{
    // The system's reason, "Broken pipe" or "No space left on device", is
    // still in errno right after the failed write.
    if (!written && m_outputFailure.isEmpty())
        m_outputFailure = QString::fromLocal8Bit(std::strerror(errno));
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
