/*
 * Builds the channel-data editor: headings, one row of controls per channel and an OK button, all
 * kept in step with the radio image in the shared context. Offset, squelch-type and code picks
 * write straight into the image inside an ImageChange history step. A typed frequency is taken
 * over only when the focus leaves its box; a value outside the band holds the focus in that box
 * until it is edited, and clicks elsewhere are swallowed meanwhile. The flags m_checking,
 * m_closing and m_chanDataLoading keep the filter and handlers from reacting to focus moves and
 * toggles the form makes itself. A restored history step redraws everything through showImage.
 */
#include "frmChanData.h"

#include "AppContext.h"
#include "ChanDataLayout.h"
#include "ChannelRowDisplay.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "FreqBoxDescription.h"
#include "FreqTakeOver.h"
#include "HelpTopicOnFocus.h"
#include "HelpTopics.h"
#include "ImageChange.h"
#include "ImageHistory.h"
#include "OffsetCheckBox.h"
#include "SquelchCodes.h"
#include "Twips.h"
#include "modPublics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

const QString DataEntryErrorTitle = QStringLiteral("Data Entry Error");

// Places a heading label by twips converted to this form's pixels; the form owns the label.
QLabel *MakeHeading(QWidget &form, const QString &name, const QString &text, int left, int top, int width,
                    int height)
{
    auto *heading = new QLabel(text, &form);
    heading->setObjectName(name);
    heading->setGeometry(TwipsToPixels(left, &form), TwipsToPixels(top, &form), TwipsToPixels(width, &form),
                         TwipsToPixels(height, &form));
    return heading;
}

// Focus that leaves for another window, a popup or the menu bar has not left
// for another control of this window.
bool LeavesForAControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

// Input that could act on a control other than a held box; the filter eats these while a row is
// held.
bool IsMouseOrWheel(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
           || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

// A step of the history, named after the channel and what changed in it.
QString ChannelStep(int row, const QString &what)
{
    // The row is zero-based, so row 0 with "Offset" gives "Channel 1 Offset".
    return QStringLiteral("Channel %1 %2").arg(row + 1).arg(what);
}

} // namespace

// The rows must exist before OK is chained after the last row's code list, and the row actions
// before any row menu can be shown.
frmChanData::frmChanData(AppContext &context, QWidget *parent)
    : ChildForm(parent), m_context(context), m_helpTopics(new HelpTopicOnFocus(context.pub.HelpTopic, this))
{
    setObjectName(QStringLiteral("frmChanData"));
    setWindowTitle(QStringLiteral("KLV-480 Channel Data"));
    buildHeadings();
    buildRows();

    using namespace ChanDataTwips;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(TwipsToPixels(OkLeft, this), TwipsToPixels(OkTop, this), TwipsToPixels(OkWidth, this),
                      TwipsToPixels(OkHeight, this));
    setTabOrder(m_rows.back().cmbCode, m_ok);
    // OK is filtered too, so a click on it is swallowed while a frequency is held.
    m_ok->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &frmChanData::onOk);
    buildRowActions();
    // An undo or redo replaces the image, so every row is redrawn from it.
    connect(&context.edits, &ImageHistory::restored, this, &frmChanData::showImage);
}

void frmChanData::buildHeadings()
{
    using namespace ChanDataTwips;
    // Each heading fills the strip from the heading top down to the first row.
    const int headingHeight = FirstRowTop - HeadingTop;
    MakeHeading(*this, QStringLiteral("lblHeadingCh"), QStringLiteral("Ch"), ChanLabelLeft, HeadingTop,
                FreqLeft - ChanLabelLeft, headingHeight);
    MakeHeading(*this, QStringLiteral("lblHeadingFreq"), QStringLiteral("RX Frequency"), FreqLeft, HeadingTop,
                FreqWidth, headingHeight);
    MakeHeading(*this, QStringLiteral("lblHeadingSquelch"), QStringLiteral("Squelch Type"), SquelchLeft, HeadingTop,
                SquelchWidth, headingHeight);
    MakeHeading(*this, QStringLiteral("lblHeadingCode"), QStringLiteral("Code"), CodeLeft, HeadingTop, CodeWidth,
                headingHeight);

    // On two lines, centred over the offset column.
    const int offsetHeadingWidth = SquelchLeft - FreqLeft - FreqWidth;
    // Centred on the offset box: with a 1200-twip gap between the frequency and squelch columns,
    // the heading starts 600 twips left of the box's centre.
    m_offsetHeading = MakeHeading(*this, QStringLiteral("lblHeadingOffset"), QStringLiteral("VHF Offset"),
                                  OffsetLeft + OffsetSize / 2 - offsetHeadingWidth / 2, OffsetHeadingTop,
                                  offsetHeadingWidth, OffsetHeadingHeight);
    m_offsetHeading->setWordWrap(true);
    m_offsetHeading->setAlignment(Qt::AlignCenter);
}

void frmChanData::buildRows()
{
    // Kept across rows, so the tab chain runs through every row in a single sequence.
    QWidget *previous = nullptr;
    for (int row = 0; row < ChannelTotal; ++row) {
        ChannelRow &controls = m_rows[row];
        controls = ChannelRow::build(*this, row);

        for (QWidget *control : controls.focusOrder()) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
            // The form filters each row control for focus-out take-over and for the click blocking
            // while a row is held.
            control->installEventFilter(this);
            watchRowMenu(*control);
        }
        m_helpTopics->watch(controls.mbChan, HelpTopics::ChannelData);
        m_helpTopics->watch(controls.chkOffset, HelpTopics::Offset);
        m_helpTopics->watch(controls.cmbSquelch, HelpTopics::SquelchType);
        m_helpTopics->watch(controls.cmbCode, HelpTopics::SquelchCode);

        // The first edit to a held box ends the hold and redraws the box's description without the
        // refused mark.
        connect(controls.mbChan, &QLineEdit::textEdited, this, [this, row] {
            if (m_heldRow != row)
                return;
            m_heldRow = -1;
            DescribeFreqBox(*m_rows[row].mbChan, m_context.pub.RadioImage, m_context.pub.Band, row, false);
        });
        connect(controls.chkOffset, &QCheckBox::toggled, this, [this, row](bool on) { onOffsetToggled(row, on); });
        connect(controls.cmbSquelch, &QComboBox::activated, this,
                [this, row](int position) { onSquelchPicked(row, position); });
        connect(controls.cmbCode, &QComboBox::activated, this,
                [this, row](int position) { onCodePicked(row, position); });
    }
}

QSize frmChanData::sizeHint() const
{
    // The height reaches the top of the row after the last, so all ChannelTotal rows fit.
    return {TwipsToPixels(ChanDataTwips::InnerWidth, this), TwipsToPixels(ChanRowTopTwips(ChannelTotal), this)};
}

void frmChanData::load()
{
    ChildWindows &children = m_context.children;
    // Other child forms are closed before this one is sized and filled.
    children.CloseOtherForms(ChanDataWindowName);
    fitWindowToCount();
    children.CenterChild(*this);
    showRecords();
    focusFirstControl();
}

void frmChanData::fitWindowToCount()
{
    if (QMdiSubWindow *window = m_context.children.subWindowOf(*this)) {
        // Exactly the rows up to the channel count are visible; the others lie
        // below the window's edge.
        const QSize decoration = window->sizeHint() - sizeHint();
        window->resize(TwipsToPixels(ChanDataTwips::InnerWidth, this) + decoration.width(),
                       TwipsToPixels(ChanDataOuterHeightTwips(m_context.pub.RadioImage[ImageOffset::ChannelCount]),
                                     this));
    }
}

void frmChanData::showRecords()
{
    const modPublics &pub = m_context.pub;
    // Filling the rows fires toggled signals; the flag stops the handlers from writing back, and
    // the rollback clears it on return.
    const QScopedValueRollback loading(m_chanDataLoading, true);
    // The offset column is shown only for band 1.
    m_offsetHeading->setVisible(pub.Band.FreqBand == 1);
    for (int row = 0; row < ChannelTotal; ++row)
        ShowChannelRecord(m_rows[row], pub.RadioImage, pub.Band, row);
    // Values just shown come from the image, so no row stays held.
    m_heldRow = -1;
}

void frmChanData::showImage()
{
    fitWindowToCount();
    showRecords();
    // The row that held the focus may be past the count now.
    const QWidget *focused = focusWidget();
    // No focus, or focus on a control now hidden or disabled, moves the focus to the first open
    // control.
    if (!focused || !focused->isVisible() || !focused->isEnabled())
        focusFirstControl();
    offerRowActions();
}

void frmChanData::focusFirstControl()
{
    // The window would otherwise offer the focus to the first control in
    // focus order even when that one is hidden or closed to input.
    for (const ChannelRow &controls : m_rows) {
        for (QWidget *control : controls.focusOrder()) {
            if (!control->isHidden() && control->isEnabled()) {
                control->setFocus();
                return;
            }
        }
    }
    // When no row offers an enabled, unhidden control, OK takes the focus.
    m_ok->setFocus();
}

int frmChanData::freqRowOf(const QObject *control) const
{
    for (int row = 0; row < ChannelTotal; ++row) {
        if (control && m_rows[row].mbChan == control)
            return row;
    }
    return -1;
}

bool frmChanData::takeOverFrequency(int row)
{
    // While set, the focus-out filter ignores the moves that the message box and setFocus make, so
    // no second take-over starts.
    const QScopedValueRollback checking(m_checking, true);
    modPublics &pub = m_context.pub;
    QLineEdit &box = *m_rows[row].mbChan;
    std::optional<TakeOverResult> result;
    {
        // The history step closes at the end of this block, before the box is redrawn.
        const ImageChange change(m_context.edits, ChannelStep(row, QStringLiteral("Frequency")));
        result = TakeOverFrequency(pub.RadioImage, pub.Band, row, box.displayText());
    }
    // No result counts as letting go.
    if (!result)
        return true;
    box.setText(result->boxText);
    box.setToolTip(QString());
    DescribeFreqBox(box, pub.RadioImage, pub.Band, row, !result->stored);
    if (result->stored) {
        m_heldRow = -1;
        return true;
    }
    // The refused row is held: focus stays in its box until the user edits it.
    m_heldRow = row;
    box.setFocus();
    m_context.dialogs.messageBox({RangeMessage(pub.Band), MsgButtons::Ok, MsgIcon::None, DataEntryErrorTitle, {}});
    // Focus is set again once the modal message has closed, so the box has it afterwards.
    box.setFocus();
    // The attempt ends when the program is back in its event loop.
    m_refusedThisAttempt = true;
    // The zero timer runs on the next pass of the event loop, clearing the flag once the current
    // chain of focus events is done.
    QTimer::singleShot(0, this, [this] { m_refusedThisAttempt = false; });
    return false;
}

bool frmChanData::focusedBoxLetsGo()
{
    // A held row is never let go here; only an edit to its box releases it.
    if (m_heldRow >= 0)
        return false;
    // Focus on any control other than this form's frequency boxes gives -1, which lets go.
    const int row = freqRowOf(QApplication::focusWidget());
    return row < 0 || takeOverFrequency(row);
}

void frmChanData::keepTypedFrequency()
{
    // Used on a closing by command: an unmodified box has nothing new to keep.
    const int row = freqRowOf(focusWidget());
    if (row < 0 || !m_rows[row].mbChan->isModified())
        return;
    modPublics &pub = m_context.pub;
    const ImageChange change(m_context.edits, ChannelStep(row, QStringLiteral("Frequency")));
    // The result is dropped, so no message is shown and no row becomes held.
    TakeOverFrequency(pub.RadioImage, pub.Band, row, m_rows[row].mbChan->displayText());
}

bool frmChanData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const int row = freqRowOf(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Take-over runs only for a real move to another control, and not during a take-over,
        // closing or filling.
        if (row >= 0 && !m_checking && !m_closing && !m_chanDataLoading && LeavesForAControl(reason)) {
            // A window opening beside moves the focus more than once; the
            // value has been refused for this attempt already.
            if (m_refusedThisAttempt && m_heldRow == row && reason == Qt::OtherFocusReason)
                m_rows[row].mbChan->setFocus();
            else
                takeOverFrequency(row);
        }
    } else if ((IsMouseOrWheel(event->type()) || event->type() == QEvent::ContextMenu) && m_heldRow >= 0
               && watched != m_rows[m_heldRow].mbChan) {
        // The click that tried to take the focus from a refused value does
        // nothing where it landed.
        return true;
    }
    return ChildForm::eventFilter(watched, event);
}

void frmChanData::onOffsetToggled(int row, bool ticked)
{
    if (m_chanDataLoading)
        return;
    modPublics &pub = m_context.pub;
    const ImageChange change(m_context.edits, ChannelStep(row, QStringLiteral("Offset")));
    quint8 &flags = pub.RadioImage[ChannelRecordOffset(row) + 2];
    // Sets or clears only the offset bit in the record's flag byte, two bytes past the record
    // start.
    flags = ticked ? (flags | ChanFlagBits::Offset) : (flags & static_cast<quint8>(~ChanFlagBits::Offset));
    // The new step moves the shown frequency down onto its grid.
    takeOverFrequency(row);
    pub.DataSaved = false;
}

void frmChanData::onSquelchPicked(int row, int position)
{
    if (m_chanDataLoading)
        return;
    modPublics &pub = m_context.pub;
    const ImageChange change(m_context.edits, ChannelStep(row, QStringLiteral("Squelch Type")));
    pub.DataSaved = false;
    QComboBox &codes = *m_rows[row].cmbCode;
    const int at = ChannelRecordOffset(row);
    // A stored code past its list, or under a type with no list, is carried
    // over like a selected one.
    const int remembered = codes.currentIndex() >= 0 ? codes.currentIndex() : pub.RadioImage[at + 3];
    // The type goes into the same flag byte that holds the offset bit; the code list is refilled
    // for the new type and the code it returns is stored.
    pub.RadioImage[at + 2] = WithSquelchType(pub.RadioImage[at + 2], position);
    pub.RadioImage[at + 3] = static_cast<quint8>(ShowCodesOfPickedType(codes, position, remembered));
}

void frmChanData::onCodePicked(int row, int position)
{
    if (m_chanDataLoading)
        return;
    const ImageChange change(m_context.edits, ChannelStep(row, QStringLiteral("Code")));
    m_context.pub.DataSaved = false;
    // The picked list position itself is stored as the code byte.
    m_context.pub.RadioImage[ChannelRecordOffset(row) + 3] = static_cast<quint8>(position);
}

void frmChanData::onOk()
{
    // A held or freshly refused value keeps the window open.
    if (!focusedBoxLetsGo())
        return;
    m_context.children.close(ChanDataWindowName);
    // The help falls back to its general section once the window is gone.
    m_context.pub.HelpTopic = HelpTopics::About;
}

void frmChanData::closeEvent(QCloseEvent *event)
{
    // The window's own close box is one more way of leaving a box, refused
    // like the others for a value outside the band. A command closes it
    // regardless; a value typed in band is then kept rather than lost.
    const bool byCommand = m_context.children.closingByCommand(ChanDataWindowName);
    // The close box is refused just like leaving the box; a command close passes on to keep the
    // typed value.
    if (!byCommand && !focusedBoxLetsGo()) {
        event->ignore();
        return;
    }
    if (byCommand)
        keepTypedFrequency();
    // Set before the base close, so focus leaving the boxes as the window goes starts no
    // take-over.
    m_closing = true;
    ChildForm::closeEvent(event);
}
