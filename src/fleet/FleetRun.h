#pragma once

#include "BandPlan.h"
#include "FleetOptions.h"
#include "FleetRadioResult.h"
#include "FleetSink.h"
#include "FleetTally.h"
#include "HistoryKeepingSink.h"
#include "RadioImage.h"
#include "TransferOutcome.h"
#include "modPublics.h"

#include <QTimer>

#include <optional>

class FleetObserver;
class QEventLoop;
class SerialLink;
struct RadioExchange;

// One run of programming a fleet with one image: each radio's old setup read
// (and kept in the history), the image written, read back and compared.
// Hands-free, the line is asked with the Receive request about once a second
// until a radio answers, and after each radio until it stops answering, so a
// radio left in place is never written twice. The exchanges are Send and
// Receive exactly as the programs run them, on a state of the run's own, so
// the image in memory, the band and the stored settings stay as they are.
class FleetRun
{
public:
    FleetRun(SerialLink &link, const QString &portText, FleetObserver &observer);
    FleetRun(const FleetRun &) = delete;
    FleetRun &operator=(const FleetRun &) = delete;

    // Programs radio after radio until stop() or abort(), the observer's
    // no, or a port that does not open. `band` is the image's band.
    FleetTally run(const ImageBytes &image, const BandState &band, const FleetOptions &options);

    // Ends the run once the exchange under way is over; a wait ends at once.
    void stop();
    // Ends the run at once: the port is closed under the exchange under way.
    void abort();

    // Why the run ended other than by stop() or the observer: "Error
    // Opening Com Port" when the port failed; empty otherwise.
    QString endReason() const { return m_endReason; }
    // Why a setup sent could not be kept in the history; empty when all were.
    QString historyError() const;

private:
    enum class Presence { Answered, Silent, Broken, PortFailed };
    enum class Arrival { Ready, Failed, RunEnds };

    Presence ask(bool quietly);
    TransferOutcome exchange(TransferOutcome (*steps)(RadioExchange &), TransferSink &sink, bool storesBand);
    Arrival awaitRadio(int number, const FleetOptions &options);
    FleetRadioResult program(int number, const FleetOptions &options);
    FleetRadioResult failed(int number, bool written, const QString &oldSetupPath = QString());
    void waitForRemoval(int number);
    void pause(int milliseconds);
    bool ending() const { return m_stop || !m_endReason.isEmpty(); }

    SerialLink &m_link;
    FleetObserver &m_observer;
    modPublics m_pub;
    QTimer m_timer1;
    FleetSink m_sink;
    std::optional<HistoryKeepingSink> m_keeping; // for the whole run: its image is kept once
    QEventLoop *m_pause = nullptr;
    bool m_stop = false;
    bool m_aborted = false;
    QString m_endReason;
    QString m_oldSetupError;
    TransferOutcome m_lastOutcome = TransferOutcome::Done;
    ImageBytes m_image{};
    BandState m_band;
    std::optional<ImageBytes> m_oldSetup;
};
