/*
 * Starts the command-line program as a child process with a trimmed environment, collects its exit
 * status and output, and holds the byte and file helpers that the CLI tests share. The constructor
 * removes the display variables and points the XDG folders at the test's own folder; run() and
 * start() then launch the program with that environment. DataFileBytes builds a band's default
 * image with chosen bytes changed, and WithChecksum stores the byte sum. WriteBytes, ReadBytes and
 * BindSocket prepare and read the paths the program is given.
 */
#include "CliProcess.h"

#include "DefaultImage.h"
#include "modPublics.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace {
const QString Program = QStringLiteral(KLV480_CLI_PROGRAM);
// Limit in milliseconds, both for the start and for the end of each run.
constexpr int RunMs = 30000;
} // namespace

CliProcess::CliProcess(const QString &configHome) : m_environment(QProcessEnvironment::systemEnvironment())
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        m_environment.remove(QString::fromLatin1(name));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), configHome + QStringLiteral("/data"));
}

void CliProcess::start(QProcess &process, const QStringList &arguments)
{
    process.setProcessEnvironment(m_environment);
    process.start(Program, arguments);
    process.waitForStarted(RunMs);
}

CliResult CliProcess::run(const QStringList &arguments, const QByteArray &input, const QStringList &wrapper)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    if (wrapper.isEmpty())
        process.start(Program, arguments);
    else
        process.start(wrapper.front(), wrapper.mid(1) + QStringList{Program} + arguments);
    if (!process.waitForStarted(RunMs))
        return {};
    process.write(input);
    // Closing standard input lets a program that reads it see the end of input instead of waiting
    // for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(RunMs)) {
        // A run past the limit is killed and reported as the same default result.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash gives -1 in place of an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray DataFileBytes(int band, const QList<std::pair<int, quint8>> &changes)
{
    modPublics pub;
    BuildDefaultImage(pub, band);
    for (const auto &[offset, value] : changes)
        pub.RadioImage[offset] = value;
    return QByteArray(reinterpret_cast<const char *>(pub.RadioImage.data()), ImageOffset::RadioMemorySize);
}

QByteArray WithChecksum(QByteArray bytes)
{
    quint8 sum = 0;
    // Adds bytes 0 up to the checksum offset modulo 256: 0x80 plus 0x90 is 0x110, which leaves
    // 0x10.
    for (int i = 0; i < ImageOffset::Checksum; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(bytes[i]));
    bytes[ImageOffset::Checksum] = static_cast<char>(sum);
    return bytes;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
bool BindSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The name must leave room in sun_path for a terminating zero, which the zeroed address
    // supplies.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // Only the descriptor is closed; the socket file stays at the path.
    if (socket >= 0)
        ::close(socket);
    return bound;
}
#endif
