/*
 * Starts the simulator as a child process and takes the device path it prints on its first line of
 * output. After stop(), it reads the trace the child wrote to standard output back into the bytes
 * the program sent, and, with a cradle, into the bytes each radio received. A failure at start
 * leaves the device empty and the reason in m_error.
 */
#include "SimulatedRadio.h"

#include "RadioNumbering.h"

namespace {

constexpr int StartMs = 10000;
constexpr int StopMs = 5000;
const QString Program = QStringLiteral(KLV480_SIMRADIO_PROGRAM);

// Each field is a hex byte such as "18"; a field that is not a number appends 0.
void AppendHex(QByteArray &bytes, const QList<QByteArray> &fields)
{
    for (const QByteArray &field : fields)
        bytes.append(static_cast<char>(field.toInt(nullptr, 16)));
}

} // namespace

SimulatedRadio::SimulatedRadio(const QStringList &options, bool traced)
{
    QStringList arguments = options;
    if (traced)
        arguments << QStringLiteral("--trace");
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(Program, arguments);
    if (!m_process.waitForStarted(StartMs)) {
        m_error = m_process.errorString();
        return;
    }
    // Waits up to 10 s for each chunk of output until a whole line, the device path, has arrived;
    // a child that prints nothing in time leaves its standard error as the reason.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(StartMs)) {
            m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
            return;
        }
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    // Started only after the device line has been read, so scheduleMs() can only lag behind the
    // child's own clock.
    m_named.start();
}

QString SimulatedRadio::cradleSavePath(const QString &savePath, int radio)
{
    return QString::fromStdString(NumberedSavePath(savePath.toStdString(), radio));
}

SimulatedRadio::~SimulatedRadio()
{
    stop();
}

void SimulatedRadio::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(StopMs)) {
            m_process.kill();
            m_process.waitForFinished(StopMs);
        }
    }
    readTrace();
}

void SimulatedRadio::readTrace()
{
    // Reading takes the output; a second stop() adds nothing.
    const QList<QByteArray> lines = m_process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        QList<QByteArray> fields = line.simplified().split(' ');
        // A cradle says who took the bytes: "radio 2 rx ..." or "no radio rx ...".
        int radio = 0;
        // "radio 2 rx 18" has "radio" first and "no radio rx 18" has it second; in both cases the
        // first two fields are dropped.
        if (fields.size() > 2 && (fields[0] == "radio" || fields[1] == "radio")) {
            radio = fields[1].toInt(); // 0 for "no radio"
            fields = fields.mid(2);
        }
        // Bytes always go to m_received, and also to the buffer of the radio that took them when
        // one was there.
        if (fields.front() == "rx") {
            AppendHex(m_received, fields.mid(1));
            if (radio > 0)
                AppendHex(m_receivedBy[radio], fields.mid(1));
        } else if (line == "hung up")
            m_hungUp = true;
    }
}
