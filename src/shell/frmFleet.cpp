/*
 * Programs several radios in a row with the image in memory. Start runs run() through the guard it
 * is given. run asks about the cable, opens an optional append log, then passes this window to a
 * FleetRun, whose calls to waitingForRadio, nextRadioWanted, radioStarted and radioDone update the
 * status, the table, the tally and the log. Stop and Escape set m_stopRequested, stop the run and
 * end any wait for Next Radio. A user's close during a run only asks, and the window then closes
 * when the run ends.
 */
#include "frmFleet.h"

#include "AppContext.h"
#include "BandPlan.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "FleetRadioResult.h"
#include "FleetRun.h"
#include "HistoryFault.h"
#include "OutputTarget.h"
#include "SysDataFields.h"
#include "TransferMessages.h"
#include "modPublics.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include <utility>

namespace {

const QString Title = QStringLiteral("Program Several Radios");

// Every option starts checked, so verifying, keeping old setups and hands-free are all on until
// the user turns them off.
QCheckBox *CheckBox(const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

// Auto-default is off, so a focused button does not become the default.
QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Colours a done radio's row so it is seen across a bench; the text colour
// is set with it, so a dark desktop keeps its contrast.
void Colour(QTableWidget &table, int row, FleetOutcome outcome)
{
    QColor background;
    // Each of the five outcomes maps to one of three backgrounds: verified and written share one,
    // differs has its own, and failed and interrupted share one.
    switch (outcome) {
    case FleetOutcome::Verified:
    case FleetOutcome::Written:
        background = QColor(0xc6, 0xef, 0xce);
        break;
    case FleetOutcome::Differs:
        background = QColor(0xff, 0xeb, 0x9c);
        break;
    case FleetOutcome::Failed:
    case FleetOutcome::Interrupted:
        background = QColor(0xff, 0xc7, 0xce);
        break;
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        // Every cell has an item, because radioDone sets one per column before it colours the row.
        table.item(row, column)->setBackground(background);
        table.item(row, column)->setForeground(Qt::black);
    }
}

QString WhatIsWritten(const modPublics &pub)
{
    // A file name is shown only when the image is saved and has a path.
    const QString file = pub.DataSaved && !pub.DataFilePath.isEmpty()
                             ? QDir::toNativeSeparators(pub.DataFilePath)
                             : QStringLiteral("not saved");
    const QString band =
        IsValidBand(pub.Band.FreqBand) ? QString::fromLatin1(BandTable()[pub.Band.FreqBand].listText) : QString();
    return QStringLiteral("Radio name: %1\nBand: %2\nChannels: %3\nFile: %4")
        .arg(NameFieldText(pub.RadioImage).trimmed(), band)
        .arg(pub.RadioImage[ImageOffset::ChannelCount])
        .arg(file);
}

} // namespace

frmFleet::frmFleet(AppContext &context, SerialLink &link,
                   std::function<bool(const std::function<void()> &)> runGuarded, const QString &defaultLog,
                   QWidget *parent)
    : ChildForm(parent), m_context(context), m_link(link), m_runGuarded(std::move(runGuarded)),
      m_what(new QLabel), m_verify(CheckBox(QStringLiteral("chkVerify"), QStringLiteral("&Verify each radio"))),
      m_keepOldSetup(CheckBox(QStringLiteral("chkKeepOldSetup"), QStringLiteral("&Keep each radio's old setup"))),
      m_handsFree(CheckBox(QStringLiteral("chkHandsFree"), QStringLiteral("&Hands-free"))),
      m_logPath(new QLineEdit(defaultLog)),
      m_chooseLog(Button(QStringLiteral("cmdChooseLog"), QStringLiteral("&Choose..."))),
      m_start(Button(QStringLiteral("cmdStart"), QStringLiteral("&Start"))),
      m_next(Button(QStringLiteral("cmdNext"), QStringLiteral("&Next Radio"))),
      m_stop(Button(QStringLiteral("cmdStop"), QStringLiteral("S&top"))), m_radios(new QTableWidget),
      m_summary(new QLabel), m_status(new QLabel), m_bar(new QProgressBar)
{
    setObjectName(QStringLiteral("frmFleet"));
    setWindowTitle(Title);
    buildControls();
    // The sink moves m_bar itself and sets the bar's text through the lambda.
    m_sink = std::make_unique<FleetWindowSink>(m_context.dialogs, m_context.children, *m_bar,
                                               [this](const QString &text) { m_bar->setFormat(text); });
    connect(m_start, &QPushButton::clicked, this, &frmFleet::start);
    connect(m_stop, &QPushButton::clicked, this, &frmFleet::stop);
    connect(m_next, &QPushButton::clicked, this, [this] {
        // Next Radio only ends the event loop that nextRadioWanted waits in; outside a wait it
        // does nothing.
        if (m_waitForNext)
            m_waitForNext->quit();
    });
    connect(m_chooseLog, &QPushButton::clicked, this, &frmFleet::chooseLog);
    connect(m_handsFree, &QCheckBox::toggled, this, &frmFleet::updateControls);
    // Escape ends a run, as Stop; without one it closes the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works wherever the focus is inside this window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_running)
            stop();
        else
            m_context.children.close(Name);
    });
    // Sets the idle state, which leaves Stop and Next Radio off.
    updateControls();
}

frmFleet::~frmFleet() = default;

void frmFleet::buildControls()
{
    m_what->setObjectName(QStringLiteral("lblWhat"));
    // The labels' names stay their shown text, which a screen reader reads.
    m_what->setAccessibleDescription(QStringLiteral("What will be written"));
    m_logPath->setObjectName(QStringLiteral("txtLog"));
    m_logPath->setAccessibleName(QStringLiteral("Log file"));
    auto *logCaption = new QLabel(QStringLiteral("&Log file (appended):"));
    logCaption->setBuddy(m_logPath);

    m_radios->setObjectName(QStringLiteral("tblRadios"));
    m_radios->setAccessibleName(QStringLiteral("Radios programmed"));
    m_radios->setColumnCount(4);
    m_radios->setHorizontalHeaderLabels(
        {QStringLiteral("Radio"), QStringLiteral("Time"), QStringLiteral("Result"), QStringLiteral("Old setup")});
    m_radios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_radios->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of stepping through its cells.
    m_radios->setTabKeyNavigation(false);
    m_radios->verticalHeader()->hide();
    m_radios->horizontalHeader()->setStretchLastSection(true);

    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setAccessibleDescription(QStringLiteral("Summary"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAccessibleDescription(QStringLiteral("Status"));
    QFont large = m_status->font();
    // The status text is 1.8 times the normal size and bold, so it can be read from across a
    // bench.
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    m_status->setFont(large);
    m_status->setWordWrap(true);
    m_bar->setObjectName(QStringLiteral("barExchange"));
    m_bar->setAccessibleName(QStringLiteral("Exchange under way"));
    // The bar starts empty with no text; the sink fills in both during an exchange.
    m_bar->setRange(0, 8);
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    m_bar->setFormat(QString());

    auto *options = new QHBoxLayout;
    for (QCheckBox *box : {m_verify, m_keepOldSetup, m_handsFree})
        options->addWidget(box);
    options->addStretch();
    auto *logRow = new QHBoxLayout;
    logRow->addWidget(logCaption);
    logRow->addWidget(m_logPath, 1);
    logRow->addWidget(m_chooseLog);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_start, m_next, m_stop})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_what, 0, 0);
    layout->addLayout(options, 1, 0);
    layout->addLayout(logRow, 2, 0);
    layout->addLayout(buttons, 3, 0);
    layout->addWidget(m_status, 4, 0);
    layout->addWidget(m_bar, 5, 0);
    layout->addWidget(m_radios, 6, 0);
    layout->addWidget(m_summary, 7, 0);
}

void frmFleet::load()
{
    m_context.children.CloseOtherForms(Name);
    m_what->setText(WhatIsWritten(m_context.pub));
    // Room for the table and the status line; the child window takes it.
    setMinimumSize(640, 460);
    // A form with no sub-window skips the resize but is still centred.
    if (QWidget *window = m_context.children.subWindowOf(*this))
        window->adjustSize();
    m_context.children.CenterChild(*this);
    m_start->setFocus();
}

void frmFleet::updateControls()
{
    // Everything that sets up a run, Start included, is locked while a run is on.
    for (QWidget *control : std::initializer_list<QWidget *>{m_verify, m_keepOldSetup, m_handsFree, m_logPath,
                                                              m_chooseLog, m_start})
        control->setEnabled(!m_running);
    m_stop->setEnabled(m_running);
    // Next Radio is enabled only while nextRadioWanted waits, and never with hands-free checked.
    m_next->setEnabled(m_running && !m_handsFree->isChecked() && m_waitForNext);
}

void frmFleet::setStatus(const QString &text)
{
    m_status->setText(text);
    // Screen readers are told that the status changed, since the label's accessible name is its
    // text.
    QAccessibleEvent changed(m_status, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void frmFleet::chooseLog()
{
    const std::optional<QString> path = m_context.dialogs.saveFileName(
        {m_logPath->text(), QStringLiteral("Log files (*.log)|*.log"), QStringLiteral("log")});
    // A cancelled dialog leaves the path as it was.
    if (path)
        m_logPath->setText(*path);
}

void frmFleet::start()
{
    if (!m_running)
        m_runGuarded([this] { run(); });
}

void frmFleet::stop()
{
    // The flag stays set until the next run begins, so a later nextRadioWanted call returns false
    // at once.
    m_stopRequested = true;
    if (m_run)
        m_run->stop();
    if (m_waitForNext)
        m_waitForNext->quit();
}

void frmFleet::run()
{
    // Cancel at the cable question ends before the log is opened or any state changes.
    if (m_context.dialogs.message(TransferMessages::CablePrompt, MsgButtons::OkCancel, MsgIcon::None, Title)
        == MsgAnswer::Cancel)
        return;
    const QString logPath = m_logPath->text().trimmed();
    // An empty path runs without a log, and log() then writes nothing.
    if (!logPath.isEmpty()) {
        // A new account may have no documents folder yet.
        QDir().mkpath(QFileInfo(logPath).absolutePath());
        m_log = std::make_unique<OutputTarget>(logPath, OutputUse::Append);
        // A log that cannot be opened stops everything before the first radio, so no radio goes
        // unrecorded.
        if (!m_log->refusal().isEmpty()) {
            m_context.dialogs.message(QStringLiteral("The log %1 cannot be written.\n%2")
                                          .arg(QDir::toNativeSeparators(logPath), m_log->refusal()),
                                      MsgButtons::Ok, MsgIcon::Critical, Title);
            m_log.reset();
            return;
        }
    }
    FleetOptions options;
    options.verify = m_verify->isChecked();
    options.keepOldSetup = m_keepOldSetup->isChecked();
    options.handsFree = m_handsFree->isChecked();
    m_tally.emplace(options.verify);
    m_stopRequested = false;
    m_logFailure.clear();
    m_running = true;
    updateControls();

    // The FleetRun lives in this frame, and m_run points at it only while fleet.run is under way,
    // so stop() never reaches a destroyed run.
    FleetRun fleet(m_link, m_context.pub.ComPortText, *this);
    m_run = &fleet;
    const FleetTally tally = fleet.run(m_context.pub.RadioImage, m_context.pub.Band, options);
    m_run = nullptr;
    // Cleared before updateControls so that Stop is disabled again and Escape closes the window.
    m_running = false;
    updateControls();

    // The summary is written as the last log line, before the log is closed.
    log(tally.summary());
    m_log.reset();
    if (!fleet.endReason().isEmpty())
        setStatus(QStringLiteral("The run ended: %1").arg(fleet.endReason()));
    else
        setStatus(QStringLiteral("The run ended: %1").arg(tally.summary()));
    // A write failure is reported once after the run, together with the line that was lost.
    if (!m_logFailure.isEmpty())
        m_context.dialogs.message(m_logFailure, MsgButtons::Ok, MsgIcon::Critical, Title);
    TellHistoryFault(m_context, fleet.historyError());
    // A close asked for during the run happens only now, after the run has ended.
    if (m_closeAfterRun)
        m_context.children.close(Name);
}

void frmFleet::log(const QString &line)
{
    // After the first failure nothing more is written, so only one failure is reported.
    if (!m_log || !m_logFailure.isEmpty())
        return;
    const QString failure = m_log->write((line + u'\n').toUtf8());
    if (failure.isEmpty())
        return;
    // Every radio must be on record: the run stops before the next one.
    m_logFailure = QStringLiteral("The log %1 could not be written, so the run stopped.\n%2\nNot in the log: %3")
                       .arg(QDir::toNativeSeparators(m_log->path()), failure, line);
    // A failure with no run on, as for the closing summary, only records the message.
    if (m_run)
        m_run->stop();
}

void frmFleet::waitingForRadio(int number)
{
    setStatus(QStringLiteral("Waiting for radio %1: connect it and put it in programming mode.").arg(number));
}

bool frmFleet::nextRadioWanted(int number)
{
    // A stop that comes before the wait skips it and tells the run to end.
    if (m_stopRequested)
        return false;
    setStatus(QStringLiteral("Connect radio %1, then press Next Radio.").arg(number));
    QEventLoop wait;
    m_waitForNext = &wait;
    updateControls();
    m_next->setFocus();
    // Blocks in a local event loop, with the window still responding, until Next Radio or Stop
    // quits it.
    wait.exec();
    m_waitForNext = nullptr;
    updateControls();
    return !m_stopRequested;
}

void frmFleet::radioStarted(int number)
{
    setStatus(QStringLiteral("Programming radio %1...").arg(number));
}

void frmFleet::radioDone(const FleetRadioResult &result)
{
    // Rows are appended in the order the radios finish.
    const int row = m_radios->rowCount();
    m_radios->insertRow(row);
    const QStringList texts{QString::number(result.number), result.time.toString(QStringLiteral("HH:mm:ss")),
                            result.text(), QFileInfo(result.oldSetupPath).fileName()};
    for (int column = 0; column < texts.size(); ++column)
        m_radios->setItem(row, column, new QTableWidgetItem(texts[column]));
    Colour(*m_radios, row, result.outcome);
    m_radios->scrollToItem(m_radios->item(row, 0));
    // m_tally is emplaced by run() before the FleetRun starts.
    m_tally->add(result);
    m_summary->setText(m_tally->summary());

    // The log line has the full date, while the table has only the time; the file named is the
    // image's data file, or nothing when it has none.
    log(QStringLiteral("%1  radio %2  %3  %4")
            .arg(result.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            .arg(result.number)
            .arg(QFileInfo(m_context.pub.DataFilePath).fileName(), result.text()));
    // The beep and the accessibility alert tell the technician a radio is done without a look at
    // the screen.
    QApplication::beep();
    setStatus(QStringLiteral("Radio %1 %2: %3")
                  .arg(result.number)
                  .arg(result.outcome == FleetOutcome::Failed ? QStringLiteral("failed") : QStringLiteral("done"),
                       m_handsFree->isChecked() ? QStringLiteral("unplug it") : result.text()));
    QAccessibleEvent alert(m_status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void frmFleet::waitingForRemoval(int number)
{
    Q_UNUSED(number);
}

void frmFleet::closeEvent(QCloseEvent *event)
{
    // A close that the child windows start by command goes through, while a close from the user
    // during a run is refused and becomes a question.
    if (m_running && !m_context.children.closingByCommand(Name)) {
        event->ignore();
        if (m_context.dialogs.message(
                QStringLiteral("Radios are being programmed. Stop after the radio under way and close?"),
                MsgButtons::YesNo, MsgIcon::Question, Title)
            == MsgAnswer::Yes) {
            // run() closes the window once the radio under way is finished and the run has
            // stopped.
            m_closeAfterRun = true;
            stop();
        }
        return;
    }
    ChildForm::closeEvent(event);
}
