#pragma once

#include "ChildForm.h"
#include "FleetObserver.h"
#include "FleetTally.h"
#include "FleetWindowSink.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class FleetRun;
class OutputTarget;
class QCheckBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class SerialLink;
struct AppContext;
struct FleetRadioResult;

// "Program Several Radios": the image in memory written to radio after
// radio, each verified, its old setup kept and a line logged; hands-free
// (the next radio when it answers) or on Next Radio. Start asks the cable
// question once; Stop and Escape end the run after the exchange under way.
class frmFleet : public ChildForm, private FleetObserver
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("Fleet");

    // `runGuarded` runs the run as a menu command runs, one at a time;
    // `defaultLog` is the log file the window proposes.
    frmFleet(AppContext &context, SerialLink &link, std::function<bool(const std::function<void()> &)> runGuarded,
             const QString &defaultLog, QWidget *parent = nullptr);
    ~frmFleet() override;

    void load() override;

    bool running() const { return m_running; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void start();
    void run();
    void stop();
    void chooseLog();
    void updateControls();
    void setStatus(const QString &text);
    void log(const QString &line);

    // FleetObserver
    void waitingForRadio(int number) override;
    bool nextRadioWanted(int number) override;
    void radioStarted(int number) override;
    void radioDone(const FleetRadioResult &result) override;
    void waitingForRemoval(int number) override;
    TransferSink &exchangeSink() override { return *m_sink; }

    AppContext &m_context;
    SerialLink &m_link;
    std::function<bool(const std::function<void()> &)> m_runGuarded;
    QLabel *m_what;
    QCheckBox *m_verify;
    QCheckBox *m_keepOldSetup;
    QCheckBox *m_handsFree;
    QLineEdit *m_logPath;
    QPushButton *m_chooseLog;
    QPushButton *m_start;
    QPushButton *m_next;
    QPushButton *m_stop;
    QTableWidget *m_radios;
    QLabel *m_summary;
    QLabel *m_status;
    QProgressBar *m_bar;
    std::unique_ptr<FleetWindowSink> m_sink;

    bool m_running = false;
    bool m_stopRequested = false;
    bool m_closeAfterRun = false;
    FleetRun *m_run = nullptr;
    std::unique_ptr<OutputTarget> m_log;
    QString m_logFailure;
    std::optional<FleetTally> m_tally;
    QPointer<QEventLoop> m_waitForNext;
};
