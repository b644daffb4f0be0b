#pragma once

#include <QByteArray>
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

    // Ends the radio (unless it has hung up and ended already) and reads its
    // trace, when traced.
    void stop();
    // What the radio received from the program, in order; complete after
    // stop().
    QByteArray received() const { return m_received; }
    // Whether the radio dropped the line (--hang-up-after); known after stop().
    bool hungUp() const { return m_hungUp; }

private:
    void readTrace();

    QProcess m_process;
    QString m_device;
    QString m_error;
    QByteArray m_received;
    bool m_hungUp = false;
};
