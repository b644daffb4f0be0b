#pragma once

#include "RadioImage.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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
    // `configHome` becomes the child's XDG_CONFIG_HOME.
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

// Band's default image, bytes 0 to 127, with the given bytes changed.
QByteArray DataFileBytes(int band, const QList<std::pair<int, quint8>> &changes = {});

bool WriteBytes(const QString &path, const QByteArray &bytes);
QByteArray ReadBytes(const QString &path);
