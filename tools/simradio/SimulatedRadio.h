#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs klv480-simradio as a child process, for tests and benchmarks that put
// the program's real serial port against a simulated radio.
class SimulatedRadio
{
public:
    // Starts the radio with these options (see klv480-simradio --help) and
    // waits until it has named its device.
    explicit SimulatedRadio(const QStringList &options, bool traced = true);
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio &) = delete;
    SimulatedRadio &operator=(const SimulatedRadio &) = delete;

    // Empty when the radio did not start; errorText() then says why.
    QString device() const { return m_device; }
    QString errorText() const { return m_error; }
    // How far the radio's clock, which a cradle's schedule (--cradle) runs
    // on, has come at least: milliseconds since the radio named its device.
    // The clock started just before.
    qint64 scheduleMs() const { return m_named.elapsed(); }
    // Where radio `radio` of a cradle keeps its memory when the cradle was
    // given --save `savePath`.
    static QString cradleSavePath(const QString &savePath, int radio);

    // Ends the radio (unless it has hung up and ended already) and reads its
    // trace, when traced.
    void stop();
    // What the radio received from the program, in order; complete after
    // stop(). With a cradle: all the program sent, with or without a radio
    // there; received(k): what radio k received.
    QByteArray received() const { return m_received; }
    QByteArray received(int radio) const { return m_receivedBy.value(radio); }
    // Whether the radio dropped the line (--hang-up-after); known after stop().
    bool hungUp() const { return m_hungUp; }

private:
    void readTrace();

    QProcess m_process;
    QString m_device;
    QString m_error;
    QElapsedTimer m_named;
    QByteArray m_received;
    QHash<int, QByteArray> m_receivedBy;
    bool m_hungUp = false;
};
