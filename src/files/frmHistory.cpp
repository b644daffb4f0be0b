/*
 * A child window listing radio history entries in a five-column table, with buttons that act on
 * the current row and a spin box for how many days entries are kept. load closes the other child
 * windows, reads the keep setting and fills the table from ListHistory, and fillTable runs again
 * after a delete. chosenEntry maps the current row to m_entries, which must stay in step with the
 * table rows. updateButtons enables each action according to whether that entry exists and is
 * readable. Open, Send and Show Folder go through the HistoryWindowCommands callbacks, and each is
 * skipped when its callback is unset.
 */
#include "frmHistory.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "HistoryEntryName.h"
#include "HistoryImageDifferences.h"
#include "HistorySettings.h"
#include "RadioHistory.h"
#include "modPublics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <utility>

namespace {

// This is the upper bound of the keep spin box, whose lower bound of 0 shows as "always".
constexpr int MaxKeepDays = 36500;

QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    // With autoDefault off, none of these buttons becomes the default button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QStringList RowTexts(const HistoryEntry &entry)
{
    const QString when = entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // An unreadable entry shows its reason in the What column and leaves the last three columns
    // blank, so every row has five texts.
    if (!entry.readable())
        return {when, QStringLiteral("Unreadable: %1").arg(entry.unreadable), QString(), QString(), QString()};
    // An entry without a kind is shown as a data file.
    return {when, entry.kind ? HistoryKindText(*entry.kind) : QStringLiteral("Data file"),
            HistoryBandText(entry.band), entry.radioName, QString::number(entry.channelCount)};
}

} // namespace

frmHistory::frmHistory(AppContext &context, HistoryWindowCommands commands, const QString &folder, QWidget *parent)
    : ChildForm(parent), m_context(context), m_commands(std::move(commands)), m_folder(folder),
      m_table(new QTableWidget), m_folderLabel(new QLabel), m_keepDays(new QSpinBox),
      m_open(Button(QStringLiteral("cmdOpen"), QStringLiteral("&Open"))),
      m_compare(Button(QStringLiteral("cmdCompare"), QStringLiteral("&Compare With Current"))),
      m_send(Button(QStringLiteral("cmdSend"), QStringLiteral("Send to &Radio"))),
      m_showFolder(Button(QStringLiteral("cmdShowFolder"), QStringLiteral("Show &Folder"))),
      m_delete(Button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete")))
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Radio History"));

    auto *caption = new QLabel(QStringLiteral("Setups read from radios and sent to them, &newest first:"));
    caption->setBuddy(m_table);
    m_table->setObjectName(QStringLiteral("tblHistory"));
    m_table->setAccessibleName(QStringLiteral("Radio history"));
    m_table->setColumnCount(5);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Date and time"), QStringLiteral("What"), QStringLiteral("Band"), QStringLiteral("Radio name"),
         QStringLiteral("Channels")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves focus out of the table instead of from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_folderLabel->setObjectName(QStringLiteral("lblFolder"));
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *keepCaption = new QLabel(QStringLiteral("&Keep entries for:"));
    keepCaption->setBuddy(m_keepDays);
    m_keepDays->setObjectName(QStringLiteral("spnKeepDays"));
    m_keepDays->setAccessibleName(QStringLiteral("Keep entries for days"));
    m_keepDays->setAccessibleDescription(QStringLiteral("Older entries are removed when a new one is kept; 0 keeps all"));
    m_keepDays->setRange(0, MaxKeepDays);
    m_keepDays->setSuffix(QStringLiteral(" days"));
    // The minimum value, 0, is shown as "always" instead of a number of days.
    m_keepDays->setSpecialValueText(QStringLiteral("always"));
    m_keepDays->setFocusPolicy(Qt::StrongFocus);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_open, m_compare, m_send, m_showFolder, m_delete})
        buttons->addWidget(button);
    auto *keep = new QHBoxLayout;
    keep->addWidget(keepCaption);
    keep->addWidget(m_keepDays);
    keep->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(m_table, 1, 0);
    layout->addLayout(buttons, 2, 0);
    layout->addLayout(keep, 3, 0);
    layout->addWidget(m_folderLabel, 4, 0);

    connect(m_open, &QPushButton::clicked, this, &frmHistory::openEntry);
    connect(m_compare, &QPushButton::clicked, this, &frmHistory::compareEntry);
    connect(m_send, &QPushButton::clicked, this, &frmHistory::sendEntry);
    connect(m_delete, &QPushButton::clicked, this, &frmHistory::deleteEntry);
    // Show Folder is never disabled; it does nothing when no showFolder callback is set.
    connect(m_showFolder, &QPushButton::clicked, this, [this] {
        if (m_commands.showFolder)
            m_commands.showFolder(m_folder);
    });
    // Activating a row opens it just as the Open button does.
    connect(m_table, &QTableWidget::itemActivated, this, &frmHistory::openEntry);
    connect(m_table, &QTableWidget::currentCellChanged, this, &frmHistory::updateButtons);
    // Every change to the spin box is stored at once, including the setValue in load when the
    // stored value differs from the current one.
    connect(m_keepDays, &QSpinBox::valueChanged, this, [](int days) { SetHistoryKeepDays(days); });
}

void frmHistory::load()
{
    // The window passes its own Name so that it is not among the forms closed.
    m_context.children.CloseOtherForms(Name);
    m_keepDays->setValue(HistoryKeepDays());
    m_folderLabel->setText(QStringLiteral("Folder: %1").arg(QDir::toNativeSeparators(m_folder)));
    fillTable();
    // Room for every column; the child window takes it.
    setMinimumSize(640, 360);
    if (QWidget *window = m_context.children.subWindowOf(*this))
        window->adjustSize();
    m_context.children.CenterChild(*this);
    m_table->setFocus();
}

void frmHistory::fillTable()
{
    m_entries = ListHistory(m_folder);
    // Rows are counted from m_entries, so a row index is also an index into m_entries for
    // chosenEntry.
    m_table->setRowCount(int(m_entries.size()));
    for (int row = 0; row < m_entries.size(); ++row) {
        const QStringList texts = RowTexts(m_entries[row]);
        for (int column = 0; column < texts.size(); ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            // Every cell of a row carries the entry's full path as its tooltip.
            item->setToolTip(QDir::toNativeSeparators(m_entries[row].path));
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    // With entries, the first row becomes current. updateButtons still runs afterwards, which also
    // covers an empty list, where no cell changes.
    if (!m_entries.isEmpty())
        m_table->setCurrentCell(0, 0);
    updateButtons();
}

const HistoryEntry *frmHistory::chosenEntry()
{
    const int row = m_table->currentRow();
    // A current row of -1, meaning none, or one past the entries gives null. An unreadable entry
    // is still returned, so callers check readable().
    if (row < 0 || row >= m_entries.size())
        return nullptr;
    return &m_entries[row];
}

void frmHistory::updateButtons()
{
    const HistoryEntry *entry = chosenEntry();
    const bool readable = entry && entry->readable();
    m_open->setEnabled(readable);
    m_compare->setEnabled(readable);
    m_send->setEnabled(readable);
    // Delete needs only an entry, so an unreadable file can still be removed.
    m_delete->setEnabled(entry != nullptr);
}

void frmHistory::openEntry()
{
    const HistoryEntry *entry = chosenEntry();
    if (entry && entry->readable() && m_commands.open)
        m_commands.open(entry->path);
}

void frmHistory::compareEntry()
{
    const HistoryEntry *entry = chosenEntry();
    if (!entry || !entry->readable())
        return;
    // The differences are taken between the entry and the image and band held in memory; an empty
    // list means the two match.
    const QStringList lines = HistoryImageDifferences(*entry, m_context.pub.RadioImage, m_context.pub.Band);
    const QString name = QFileInfo(entry->path).fileName();
    // confirmReport is used here only to show the lines: it gets an empty action caption, as
    // Import gives it when nothing would be applied, and its answer is ignored.
    m_context.dialogs.confirmReport(
        {QStringLiteral("Compare With Current"),
         lines.isEmpty() ? QStringLiteral("%1 holds the current data.").arg(name)
                         : QStringLiteral("Where %1 differs from the current data:").arg(name),
         lines, QString()});
}

void frmHistory::sendEntry()
{
    const HistoryEntry *entry = chosenEntry();
    if (!entry || !entry->readable() || !m_commands.send)
        return;
    const QString question = QStringLiteral("Send the setup kept in %1 to the radio?\nThe data in memory stays as it is.")
                                 .arg(QFileInfo(entry->path).fileName());
    // Only Ok sends; Cancel, or any other answer, leaves the radio alone.
    if (m_context.dialogs.message(question, MsgButtons::OkCancel, MsgIcon::Question, QStringLiteral("Send to Radio"))
        != MsgAnswer::Ok)
        return;
    // Send closes this window: the entry goes by value.
    const HistoryEntry chosen = *entry;
    m_commands.send(chosen.image, chosen.band);
}

void frmHistory::deleteEntry()
{
    const HistoryEntry *entry = chosenEntry();
    if (!entry)
        return;
    const QString name = QFileInfo(entry->path).fileName();
    if (m_context.dialogs.message(QStringLiteral("Delete %1 from the radio history?").arg(name), MsgButtons::YesNo,
                                  MsgIcon::Question, QStringLiteral("Delete"))
        != MsgAnswer::Yes)
        return;
    QFile file(entry->path);
    // A failed removal is reported, but the table is refilled anyway, so it shows what the folder
    // holds.
    if (!file.remove()) {
        m_context.dialogs.message(
            QStringLiteral("%1 could not be deleted.\n%2").arg(name, file.errorString()), MsgButtons::Ok,
            MsgIcon::Critical);
    }
    // The row is read before the refill, and the current cell then moves to the same index, or to
    // the last row when that index is gone. For example, deleting row 4 of 5 leaves 4 rows, and
    // qMin(4, 3) makes row 3 current.
    const int row = m_table->currentRow();
    fillTable();
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(qMin(row, m_table->rowCount() - 1), 0);
}
