/*
 * Gives a test a tiny tmpfs mounted with the system mount command, keeps the reason when that
 * fails, and lazily unmounts it when the object is destroyed. Run carries out both mount and
 * umount, and it turns a time-out, a crash or a non-zero exit into a message. fill() then uses up
 * the free space through an unbuffered file, so that every later write fails.
 */
#include "FullFileSystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Waits at most 10 s. The error text joins the program name, its trimmed standard error and the
// process's error string.
bool Run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed()
                 + process.errorString();
        return false;
    }
    return true;
}

} // namespace

// m_temporaryFolder is declared before m_mountPoint, so the folder already exists when its path is
// taken here.
FullFileSystem::FullFileSystem(const QString &mountPoint)
    : m_mountPoint(mountPoint.isEmpty() ? m_temporaryFolder.path() : mountPoint)
{
    m_mounted = QDir(m_mountPoint).exists()
                && Run(QStringLiteral("mount"),
                       {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=12k"),
                        QStringLiteral("tmpfs"), m_mountPoint},
                       &m_why);
    // When the folder is missing, the && skips Run, so m_why is still empty and gets this reason
    // instead.
    if (!m_mounted && m_why.isEmpty())
        m_why = QStringLiteral("No folder to mount a file system on: ") + m_mountPoint;
}

FullFileSystem::~FullFileSystem()
{
    QString error;
    // Only a mount that this object made is undone. --lazy detaches it even while a file on it is
    // still open, and a failure only raises a warning, since a destructor cannot report it.
    if (m_mounted && !Run(QStringLiteral("umount"), {QStringLiteral("--lazy"), m_mountPoint}, &error))
        qWarning("%s", qPrintable(error));
}

QString FullFileSystem::filePath(const QString &name) const
{
    return QDir(m_mountPoint).filePath(name);
}

void FullFileSystem::fill()
{
    QFile filler(filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the file system and a full disk shows in its return value
    // at once. For example, 1 KiB blocks go in until one falls short of 12 KiB's room.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'F');
    while (filler.write(block) == block.size()) {
    }
    // A last partial block may still have had room.
    while (filler.write(block.left(1)) == 1) {
    }
}
