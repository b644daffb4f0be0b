#pragma once

#include "FleetObserver.h"
#include "ScheduleClock.h"
#include "TransferSink.h"

#include <QString>

#include <optional>
#include <vector>

class FleetRun;
class RequestTimingLink;

// When one radio of the run was asked, began and ended.
struct RadioTiming
{
    int number = 0;
    // The last Receive request before the radio began: hands-free, the one
    // its old setup answered.
    std::optional<Moment> asked;
    Moment started{};
    Moment done{};
    bool verified = false;
    QString result;
};

// Watches a fleet run as a program that shows nothing would: it answers the
// question for the next radio at once, as a machine pressing Enter, notes
// each radio's moments and ends the run after the last radio wanted.
class TimingObserver : public FleetObserver, private TransferSink
{
public:
    TimingObserver(const ScheduleClock &clock, const RequestTimingLink &link, int radios);

    void setRun(FleetRun &run) { m_run = &run; }
    const std::vector<RadioTiming> &radios() const { return m_timings; }

private:
    // FleetObserver
    void waitingForRadio(int) override {}
    bool nextRadioWanted(int) override { return true; }
    void radioStarted(int number) override;
    void radioDone(const FleetRadioResult &result) override;
    void waitingForRemoval(int) override {}
    TransferSink &exchangeSink() override { return *this; }

    // TransferSink: the run keeps the messages as the radios' results.
    void portOpenFailed(const QString &, QSerialPort::SerialPortError) override {}
    bool confirmCable(const QString &) override { return true; }
    void message(const TransferMessage &) override {}
    void prepareProgress(const QString &) override {}
    void showProgress(const QString &) override {}
    void setProgress(int) override {}
    void closeProgress() override {}

    const ScheduleClock &m_clock;
    const RequestTimingLink &m_link;
    int m_radios;
    FleetRun *m_run = nullptr;
    RadioTiming m_current;
    std::vector<RadioTiming> m_timings;
};
