#pragma once

#include "RadioImage.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One run of klv480-cli as a separate process, with no display and no Qt
// platform in its environment and a settings folder of its own.
struct CliResult
{
    int status = -1;
    QString out;
    QString err;
};

class CliProcess
{
public:
    // `configHome` becomes the child's XDG_CONFIG_HOME, and its folder "data"
    // the child's XDG_DATA_HOME, which holds the radio history.
    explicit CliProcess(const QString &configHome);

    // Runs the program to its end, standard input fed from `input` (closed
    // after it). `wrapper` runs before the program (setpriv and its options).
    CliResult run(const QStringList &arguments, const QByteArray &input = QByteArray(),
                  const QStringList &wrapper = {});

    // Starts the program and leaves it running.
    void start(QProcess &process, const QStringList &arguments);

private:
    QProcessEnvironment m_environment;
};

// A work folder and a settings folder of one test's own, and the program
// run with those settings. A test class takes this on and calls fresh()
// before each test.
class CliRoom
{
public:
    void fresh()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<QTemporaryDir>();
    }
    QString folder() const { return m_folder->path(); }
    QString path(const QString &name) const { return m_folder->filePath(name); }
    QString configHome() const { return m_config->path(); }
    // The radio history the program run by cli() keeps.
    QString historyFolder() const { return m_config->filePath(QStringLiteral("data/klv480/history")); }
    CliResult cli(const QStringList &arguments, const QByteArray &input = QByteArray()) const
    {
        return CliProcess(configHome()).run(arguments, input);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_config;
};

// Band's default image, bytes 0 to 127, with the given bytes changed.
QByteArray DataFileBytes(int band, const QList<std::pair<int, quint8>> &changes = {});
// The same bytes with byte 127 set to their checksum, as Send sets it.
QByteArray WithChecksum(QByteArray bytes);

bool WriteBytes(const QString &path, const QByteArray &bytes);
QByteArray ReadBytes(const QString &path);

#ifdef Q_OS_UNIX
// A socket file at `path`, left behind once its descriptor is closed.
bool BindSocket(const QString &path);
#endif
