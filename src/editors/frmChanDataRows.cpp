// The row operations of the channel editor: insert, delete, move and sort.
#include "frmChanData.h"

#include "AppContext.h"
#include "ChannelRows.h"
#include "Dialogs.h"
#include "ImageChange.h"
#include "modPublics.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

// Where in its row a control stands in focus order; 0 for none of the row's.
int ColumnOf(const ChannelRow &row, const QWidget *control)
{
    // The row's controls in focus order, searched for the given control.
    const auto controls = row.focusOrder();
    const auto at = std::find(controls.begin(), controls.end(), control);
    // For example the squelch list gives its index in that order; a control of another row, or
    // none, gives 0, the row's first control.
    return at == controls.end() ? 0 : static_cast<int>(at - controls.begin());
}

} // namespace

void frmChanData::buildRowActions()
{
    // The actions are built once; the move lambdas pass the direction, -1 up and 1 down.
    m_rowActions = ChannelRowActions::build(*this);
    connect(m_rowActions.insert, &QAction::triggered, this, &frmChanData::insertChannel);
    connect(m_rowActions.remove, &QAction::triggered, this, &frmChanData::deleteChannel);
    connect(m_rowActions.moveUp, &QAction::triggered, this, [this] { moveChannel(-1); });
    connect(m_rowActions.moveDown, &QAction::triggered, this, [this] { moveChannel(1); });
    connect(m_rowActions.sort, &QAction::triggered, this, &frmChanData::sortChannels);
    // What the row with the focus allows.
    connect(qApp, &QApplication::focusChanged, this, &frmChanData::offerRowActions);
}

void frmChanData::watchRowMenu(QWidget &control)
{
    // A right-click now emits customContextMenuRequested instead of opening the widget's own menu.
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&control, &QWidget::customContextMenuRequested, this,
            [this, &control](const QPoint &at) { showRowMenu(control, at); });
}

void frmChanData::showRowMenu(QWidget &control, const QPoint &at)
{
    // A frequency box keeps its own editing items above the row's.
    auto *box = qobject_cast<QLineEdit *>(&control);
    // The unique_ptr deletes the menu once the blocking exec returns.
    const std::unique_ptr<QMenu> menu(box ? box->createStandardContextMenu() : new QMenu);
    if (box)
        menu->addSeparator();
    // Refreshed just before showing, since the right-click need not have moved the focus to this
    // row.
    offerRowActions();
    menu->addActions(m_rowActions.all());
    menu->exec(control.mapToGlobal(at));
}

int frmChanData::focusedRow() const
{
    const QWidget *focused = focusWidget();
    for (int row = 0; row < ChannelTotal; ++row) {
        const auto controls = m_rows[row].focusOrder();
        if (focused && std::find(controls.begin(), controls.end(), focused) != controls.end())
            return row;
    }
    return -1;
}

void frmChanData::offerRowActions()
{
    m_rowActions.enableFor(focusedRow(), ChannelsInUse(m_context.pub.RadioImage));
}

bool frmChanData::letGoOfTyping()
{
    // A refused value is refused again, with its message, before anything
    // moves under it.
    const int row = m_heldRow >= 0 ? m_heldRow : freqRowOf(focusWidget());
    return row < 0 || takeOverFrequency(row);
}

void frmChanData::rearrange(const QString &step, int focusRow,
                            const std::function<void(ImageBytes &)> &change)
{
    const int row = focusedRow();
    // The column is taken before the change, while the focus is still where the user left it.
    const int column = row >= 0 ? ColumnOf(m_rows[row], focusWidget()) : 0;
    modPublics &pub = m_context.pub;
    {
        // The whole change lands in one history step.
        const ImageChange rearranged(m_context.edits, step);
        change(pub.RadioImage);
    }
    pub.DataSaved = false;
    fitWindowToCount();
    showRecords();

    // The focus goes with the channel, in the same column where it can.
    const auto target = m_rows[focusRow].focusOrder();
    // The row's first control stands in when the same column is disabled or hidden; failing that,
    // the form's first open control takes the focus.
    QWidget *next = target[column]->isEnabled() && target[column]->isVisible() ? target[column] : target[0];
    if (next->isVisible() && next->isEnabled())
        next->setFocus();
    else
        focusFirstControl();
    offerRowActions();
}

void frmChanData::insertChannel()
{
    const int row = focusedRow();
    // Inserting needs a focused row, and a refused frequency cancels it.
    if (row < 0 || !letGoOfTyping())
        return;
    const QString question = QStringLiteral("Channel 16 is in use and will be lost.\r\nInsert a channel anyway?");
    // With every channel in use the last one drops off the end, so the user must confirm.
    if (ChannelsInUse(m_context.pub.RadioImage) == ChannelTotal
        && m_context.dialogs.message(question, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Insert Channel"))
               != MsgAnswer::Yes)
        return;
    const int band = m_context.pub.Band.FreqBand;
    rearrange(QStringLiteral("Insert Channel"), row,
              [band, row](ImageBytes &image) { InsertChannel(image, band, row); });
}

void frmChanData::deleteChannel()
{
    const int row = focusedRow();
    const int inUse = ChannelsInUse(m_context.pub.RadioImage);
    // Only a channel in use can go, and at least one must remain; with 3 in use, deleting row 2
    // moves the focus to row min(2, 1), that is 1.
    if (row < 0 || row >= inUse || inUse < 2 || !letGoOfTyping())
        return;
    rearrange(QStringLiteral("Delete Channel"), std::min(row, inUse - 2),
              [row](ImageBytes &image) { DeleteChannel(image, row); });
}

void frmChanData::moveChannel(int by)
{
    const int row = focusedRow();
    const int target = row + by;
    // Moves stay among the channels in use: row 0 cannot move up and, with 4 in use, row 3 cannot
    // move down.
    if (row < 0 || target < 0 || target >= ChannelsInUse(m_context.pub.RadioImage) || !letGoOfTyping())
        return;
    rearrange(by < 0 ? QStringLiteral("Move Channel Up") : QStringLiteral("Move Channel Down"), target,
              [row, target](ImageBytes &image) { SwapChannels(image, row, target); });
}

void frmChanData::sortChannels()
{
    if (ChannelsInUse(m_context.pub.RadioImage) < 2 || !letGoOfTyping())
        return;
    const BandState band = m_context.pub.Band;
    // The focus stays at the same row index, or row 0 when no row had it; it does not follow the
    // sorted channel.
    rearrange(QStringLiteral("Sort Channels by Frequency"), std::max(focusedRow(), 0),
              [band](ImageBytes &image) { SortChannelsByFrequency(image, band); });
}
