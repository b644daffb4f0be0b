#include "CliProcess.h"

#include "DefaultImage.h"
#include "modPublics.h"

#include <QFile>

namespace {
const QString Program = QStringLiteral(KLV480_CLI_PROGRAM);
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
    process.closeWriteChannel();
    if (!process.waitForFinished(RunMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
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
    for (int i = 0; i < ImageOffset::Checksum; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(bytes[i]));
    bytes[ImageOffset::Checksum] = static_cast<char>(sum);
    return bytes;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
