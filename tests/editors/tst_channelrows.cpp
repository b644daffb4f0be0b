/*
 * Exercises the channel editor's row operations through the main window. Each test fills the band
 * 1 image with letter-coded channel records, opens the channel data form and focuses a row. It
 * then inserts, deletes, moves or sorts through the Edit menu, Alt+arrow keys or the context menu.
 * Channels maps stored records back to letters, so results read as strings such as "ACDbnn".
 * visibleRows checks the window height and the shown rows against the count byte. The undo stack
 * must hold one named step, which undo and redo reverse byte for byte.
 */
#include "ChannelRecord.h"
#include "EditorCommands.h"
#include "EditorTestKit.h"
#include "ImageHistory.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A channel's four stored bytes in image order; the defaulted == compares all four, which is how
// Channels recognises a letter.
struct Record
{
    quint8 high, low, flags, code;
    bool operator==(const Record &) const = default;
};

// Channels told apart by letter; a small letter is the same record with its
// enabled bit clear. Band 1: N = (f + 45) / step.
const QList<std::pair<QChar, Record>> Records{
    {u'A', {0x9A, 0xB0, 0x03, 5}}, // 153 MHz, CTCSS 77.0
    {u'B', {0x99, 0x20, 0x07, 7}}, // 151 MHz, DCS 051
    {u'C', {0x7B, 0x70, 0x11, 0}}, // 152.5 MHz on the 6.25 kHz step
    {u'D', {0x98, 0x58, 0x01, 0}}, // 150 MHz
    {u'N', {0xA0, 0xA2, 0x01, 0}}, // the band's new channel, 160.61 MHz
};

// Capital letters give the enabled record; a small letter gives the same bytes with flag bit 0x01
// cleared, e.g. 'n' yields {0xA0, 0xA2, 0x00, 0}.
Record RecordOf(QChar letter)
{
    for (const auto &[name, record] : Records) {
        if (name == letter.toUpper())
            return letter.isUpper() ? record
                                    : Record{record.high, record.low, quint8(record.flags & ~0x01), record.code};
    }
    // Reached only for a letter missing from Records; it stops the whole test run.
    qFatal("no record %c", letter.toLatin1());
}

// The first channels of the image, one letter each, "?" for none of them.
QString Channels(const ImageBytes &image, int count)
{
    QString letters;
    for (int channel = 0; channel < count; ++channel) {
        const int at = ChannelRecordOffset(channel);
        // Both forms of every letter are tried without a break, so a record matching none of the
        // ten stays '?'.
        const Record stored{image[at], image[at + 1], image[at + 2], image[at + 3]};
        QChar found = u'?';
        for (const auto &[name, record] : Records) {
            if (RecordOf(name) == stored)
                found = name;
            else if (RecordOf(name.toLower()) == stored)
                found = name.toLower();
        }
        letters += found;
    }
    return letters;
}

} // namespace

// The channel editor's rows are inserted, deleted, moved and sorted, each
// one step of the Edit menu's history.
class TestChannelRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void rowOperations_data();
    void rowOperations();
    void itemsOfferWhatTheRowAllows_data();
    void itemsOfferWhatTheRowAllows();
    void insertWithSixteenInUseAsksFirst_data();
    void insertWithSixteenInUseAsksFirst();
    void contextMenuOfARow();
    void typedValueIsTakenOverFirst();
    void refusedValueStopsTheOperation();

private:
    void useChannels(const QString &letters, int count);
    QWidget *rowControl(const char *arrayName, int row) const;
    QAction *editMenuItem(const QString &name);
    void chooseFromEditMenu(const QString &name);
    int visibleRows() const;

    std::unique_ptr<MainWindowFixture> m_fixture;
    QWidget *m_form = nullptr;
};

void TestChannelRows::init()
{
    // Each test gets a fresh main window and image, so no edit history or record change carries
    // over.
    m_fixture = std::make_unique<MainWindowFixture>();
    m_fixture->main.showAndLoad();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->main));
    // The Records bytes are band 1 values, so any other band would make every letter comparison
    // meaningless.
    QCOMPARE(int(m_fixture->pub.Band.FreqBand), 1);
    // Four channels in use, A to D; every record after them is the new channel with its enabled
    // bit clear.
    useChannels(QStringLiteral("ABCDnn"), 4);
    // Messages raised while loading are dropped, so tests see only the ones their own actions
    // cause.
    m_fixture->dialogs.clear();
    // The form opens after the image is filled, so its rows show these records.
    m_form = ShowChanData(m_fixture->main.context());
}

void TestChannelRows::cleanup()
{
    // The pointer is cleared first, so no form pointer outlives the fixture that showed it.
    m_form = nullptr;
    m_fixture.reset();
}

// Every one of the ChannelTotal records is written, and letters past the string default to 'n'.
// The count byte is set separately, so it may disagree with the enabled bits.
void TestChannelRows::useChannels(const QString &letters, int count)
{
    ImageBytes &image = m_fixture->pub.RadioImage;
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const Record r = RecordOf(channel < letters.size() ? letters[channel] : u'n');
        const int at = ChannelRecordOffset(channel);
        image[at] = r.high;
        image[at + 1] = r.low;
        image[at + 2] = r.flags;
        image[at + 3] = r.code;
    }
    image[ImageOffset::ChannelCount] = static_cast<quint8>(count);
}

QWidget *TestChannelRows::rowControl(const char *arrayName, int row) const
{
    // Controls are named after their array and row, e.g. "cmbSquelch(2)"; a missing name gives
    // nullptr.
    return m_form->findChild<QWidget *>(QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(row));
}

QAction *TestChannelRows::editMenuItem(const QString &name)
{
    auto *edit = m_fixture->main.findChild<QMenu *>(QStringLiteral("mnuEdit"));
    // Emitting aboutToShow runs the menu's update without showing it, so isEnabled reflects the
    // current focus.
    emit edit->aboutToShow();
    for (QAction *item : edit->actions()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// Alt+E, the arrow keys and Return, as a user without a mouse does.
void TestChannelRows::chooseFromEditMenu(const QString &name)
{
    QTest::keyClick(FocusWidget(), Qt::Key_E, Qt::AltModifier);
    auto *edit = m_fixture->main.findChild<QMenu *>(QStringLiteral("mnuEdit"));
    QTRY_VERIFY(edit->isVisible());
    const auto reached = [edit, &name] { return edit->activeAction() && edit->activeAction()->objectName() == name; };
    // The walk is bounded by the item count, so an unreachable item fails the check below with its
    // name instead of looping.
    for (qsizetype step = 0; step < edit->actions().size() && !reached(); ++step)
        QTest::keyClick(edit, Qt::Key_Down);
    QVERIFY2(reached(), qPrintable(name));
    QTest::keyClick(edit, Qt::Key_Return);
    // Waiting for the menu to close lets the chosen command run before the caller inspects the
    // image.
    QTRY_VERIFY(!edit->isVisible());
}

// The rows shown, each checked against the window's height: 1335 + 360
// twips a channel in use.
int TestChannelRows::visibleRows() const
{
    const QMdiSubWindow *window = m_fixture->main.childWindows().subWindowOf(*m_form);
    const int count = m_fixture->pub.RadioImage[ImageOffset::ChannelCount];
    // A wrong height returns -1, which no expected count equals. For 4 channels the height must be
    // 1335 + 4 × 360 = 2775 twips.
    if (window->frameGeometry().height() != TwipsToPixels(1335 + 360 * count, window))
        return -1;
    int rows = 0;
    for (int row = 0; row < ChannelTotal; ++row)
        rows += rowControl("mbChan", row)->isVisibleTo(m_form) ? 1 : 0;
    return rows;
}

void TestChannelRows::rowOperations_data()
{
    QTest::addColumn<QString>("how"); // an Edit menu item's name, or a key with Alt
    QTest::addColumn<int>("row");     // whose type list has the focus
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("focusRow");

    // Insertion puts the band's new channel N at the focused row and shifts the rest down, so the
    // sixth record, n, falls off the six letters read.
    QTest::newRow("insert at channel 2") << "mnuInsertChannel" << 1 << "ANBCDn" << 5 << "Insert Channel" << 1;
    QTest::newRow("insert at channel 1") << "mnuInsertChannel" << 0 << "NABCDn" << 5 << "Insert Channel" << 0;
    // Deletion moves the deleted record behind those in use with its enabled bit cleared: B leaves
    // row 1 and reappears as b in row 3.
    QTest::newRow("delete channel 2") << "mnuDeleteChannel" << 1 << "ACDbnn" << 3 << "Delete Channel" << 1;
    // After the last of four goes, the focus lands on the new last row, 2.
    QTest::newRow("delete the last channel") << "mnuDeleteChannel" << 3 << "ABCdnn" << 3 << "Delete Channel" << 2;
    // In every move the focus follows the moved channel to its new row.
    QTest::newRow("move channel 2 up, Alt+Up") << "Up" << 1 << "BACDnn" << 4 << "Move Channel Up" << 0;
    QTest::newRow("move channel 3 down, Alt+Down") << "Down" << 2 << "ABDCnn" << 4 << "Move Channel Down" << 3;
    QTest::newRow("move from the menu") << "mnuMoveChannelDown" << 0 << "BACDnn" << 4 << "Move Channel Down" << 1;
    // By frequency D 150, B 151, C 152.5 and A 153 MHz give DBCA, and the focus keeps its row.
    QTest::newRow("sort by frequency") << "mnuSortChannels" << 2 << "DBCAnn" << 4 << "Sort Channels by Frequency" << 2;
}

void TestChannelRows::rowOperations()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(QString, after);
    QFETCH(int, count);
    QFETCH(QString, step);
    QFETCH(int, focusRow);
    modPublics &pub = m_fixture->pub;
    // Starting from saved shows that the operation itself clears DataSaved.
    pub.DataSaved = true;
    const ImageBytes before = pub.RadioImage;
    // The operations act on the row that holds the focus, here through its squelch type list.
    rowControl("cmbSquelch", row)->setFocus();
    QCOMPARE(visibleRows(), 4);

    if (how.startsWith(u"mnu"))
        chooseFromEditMenu(how);
    else
        QTest::keyClick(FocusWidget(), how == u"Up" ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);

    QCOMPARE(Channels(pub.RadioImage, 6), after);
    QCOMPARE(int(pub.RadioImage[ImageOffset::ChannelCount]), count);
    QVERIFY(!pub.DataSaved);
    QCOMPARE(visibleRows(), count);
    QCOMPARE(FocusWidget(), rowControl("cmbSquelch", focusRow));
    // Every byte outside the records of the channels in use stays.
    for (int offset = 0; offset < ImageOffset::RadioMemorySize; ++offset) {
        // Offsets from 16 up to the seventh record's start hold the six records Channels reads;
        // the count byte is checked above.
        if (offset != ImageOffset::ChannelCount && (offset < 16 || offset >= ChannelRecordOffset(6)))
            QCOMPARE(pub.RadioImage[offset], before[offset]);
    }
    const ImageBytes changed = pub.RadioImage;
    QUndoStack &steps = m_fixture->main.context().edits.stack();
    // The whole operation must be a single undo step, named after it in the Undo item.
    QCOMPARE(steps.count(), 1);
    QCOMPARE(m_fixture->menuItem(QStringLiteral("mnuUndo"))->text(), QStringLiteral("Undo ") + step);

    // Undo must restore the exact image and the four rows; redo must bring back the changed image
    // and the new row count.
    m_fixture->menuItem(QStringLiteral("mnuUndo"))->trigger();
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(visibleRows(), 4);
    m_fixture->menuItem(QStringLiteral("mnuRedo"))->trigger();
    QVERIFY(pub.RadioImage == changed);
    QCOMPARE(visibleRows(), count);
}

void TestChannelRows::itemsOfferWhatTheRowAllows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row"); // -1: the OK button has the focus
    QTest::addColumn<QStringList>("offered");
    const QString insert = QStringLiteral("mnuInsertChannel"), remove = QStringLiteral("mnuDeleteChannel"),
                  up = QStringLiteral("mnuMoveChannelUp"), down = QStringLiteral("mnuMoveChannelDown"),
                  sort = QStringLiteral("mnuSortChannels");
    QTest::newRow("first of four") << 4 << 0 << QStringList{insert, remove, down, sort};
    QTest::newRow("middle of four") << 4 << 2 << QStringList{insert, remove, up, down, sort};
    QTest::newRow("last of four") << 4 << 3 << QStringList{insert, remove, up, sort};
    // With one channel nothing can be deleted, moved or sorted, so only Insert stays enabled.
    QTest::newRow("the only channel") << 1 << 0 << QStringList{insert};
    // With the OK button focused no row is chosen, and only Sort stays enabled.
    QTest::newRow("no row") << 4 << -1 << QStringList{sort};
}

void TestChannelRows::itemsOfferWhatTheRowAllows()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, offered);
    // The form opened by init is closed first, so the reopened one reads the new records and
    // count.
    m_fixture->main.childWindows().close(ChanDataWindowName);
    useChannels(QStringLiteral("ABCD").left(count), count);
    m_form = ShowChanData(m_fixture->main.context());
    // The row is chosen by focusing its frequency box; a row of -1 focuses the OK button instead.
    QWidget *focus = row < 0 ? m_form->findChild<QWidget *>(QStringLiteral("cmdOK")) : rowControl("mbChan", row);
    focus->setFocus();

    QStringList enabled;
    for (const QString &name : QStringList{"mnuInsertChannel", "mnuDeleteChannel", "mnuMoveChannelUp",
                                           "mnuMoveChannelDown", "mnuSortChannels"}) {
        QAction *item = editMenuItem(name);
        QVERIFY2(item, qPrintable(name));
        if (item->isEnabled())
            enabled << name;
    }
    QCOMPARE(enabled, offered);
}

void TestChannelRows::insertWithSixteenInUseAsksFirst_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Yes") << MsgAnswer::Yes;
    QTest::newRow("No") << MsgAnswer::No;
}

void TestChannelRows::insertWithSixteenInUseAsksFirst()
{
    QFETCH(MsgAnswer, answer);
    m_fixture->main.childWindows().close(ChanDataWindowName);
    // All sixteen channels are in use and the last is B, so losing channel 16 shows in the
    // letters.
    useChannels(QStringLiteral("ABCDAAAAAAAAAAAB"), 16);
    m_form = ShowChanData(m_fixture->main.context());
    const ImageBytes before = m_fixture->pub.RadioImage;
    // The queued answer is what the fake dialogs return to the question.
    m_fixture->dialogs.messageAnswers = {answer};
    rowControl("mbChan", 1)->setFocus();

    chooseFromEditMenu(QStringLiteral("mnuInsertChannel"));

    const QList<MessageBoxRequest> asked = m_fixture->dialogs.messages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Channel 16 is in use and will be lost.\r\nInsert a channel anyway?"));
    QCOMPARE(asked[0].buttons, MsgButtons::YesNo);
    QCOMPARE(asked[0].title, QStringLiteral("Insert Channel"));
    const QUndoStack &steps = m_fixture->main.context().edits.stack();
    if (answer == MsgAnswer::Yes) {
        // Yes inserts N at row 1 and pushes B out of channel 16, so the count stays 16.
        QCOMPARE(Channels(m_fixture->pub.RadioImage, 16), QStringLiteral("ANBCDAAAAAAAAAAA"));
        QCOMPARE(int(m_fixture->pub.RadioImage[ImageOffset::ChannelCount]), 16);
        QCOMPARE(steps.count(), 1);
    } else {
        // No leaves the image untouched and pushes nothing onto the history.
        QVERIFY(m_fixture->pub.RadioImage == before);
        QCOMPARE(steps.count(), 0);
    }
}

// The context menu of a row, as the Menu key opens it, holds the row's items.
void TestChannelRows::contextMenuOfARow()
{
    QWidget *types = rowControl("cmbSquelch", 2);
    types->setFocus();
    QStringList shown;
    // A zero timer runs inside the event loop the opened menu spins, so the menu is read and
    // answered before sendEvent returns.
    QTimer::singleShot(0, m_form, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *item : menu->actions())
            shown << item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
        while (!menu->activeAction() || menu->activeAction()->text() != u"Delete Channel")
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });

    const QPoint middle = types->rect().center();
    // A Keyboard context menu event is what the Menu key sends, positioned at the control's
    // centre.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, types->mapToGlobal(middle));
    QApplication::sendEvent(types, &menuKey);

    QCOMPARE(shown, (QStringList{"Insert Channel", "Delete Channel", "Move Channel Up", "Move Channel Down",
                                 "Sort Channels by Frequency"}));
    // Row 2's C is deleted, D moves up and the deleted record sits behind it disabled, leaving
    // three in use.
    QCOMPARE(Channels(m_fixture->pub.RadioImage, 4), QStringLiteral("ABDc"));
}

// A value typed into the focused row's box is taken over, as its own step,
// before the row moves.
void TestChannelRows::typedValueIsTakenOverFirst()
{
    auto *box = qobject_cast<QLineEdit *>(rowControl("mbChan", 1));
    // The typed value stays in the box only; nothing is stored until the row operation takes it
    // over.
    TypeInto(box, QStringLiteral("155"));

    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);

    const ImageBytes &image = m_fixture->pub.RadioImage;
    // B's record now sits in row 2 with the new frequency: (155 + 45) / 0.005 = 40000 = 0x9C40.
    // Its code byte 7 is kept.
    QCOMPARE(int(image[ChannelRecordOffset(2)]), 0x9C);
    QCOMPARE(int(image[ChannelRecordOffset(2) + 1]), 0x40);
    QCOMPARE(int(image[ChannelRecordOffset(2) + 3]), 7);
    QCOMPARE(qobject_cast<QLineEdit *>(rowControl("mbChan", 2))->displayText(), QStringLiteral("155.00000"));
    QCOMPARE(FocusWidget(), rowControl("mbChan", 2));
    const QUndoStack &steps = m_fixture->main.context().edits.stack();
    // The frequency step comes first, so a single undo reverts only the move.
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.text(0), QStringLiteral("Channel 2 Frequency"));
    QCOMPARE(steps.text(1), QStringLiteral("Move Channel Down"));
}

void TestChannelRows::refusedValueStopsTheOperation()
{
    const ImageBytes before = m_fixture->pub.RadioImage;
    auto *box = qobject_cast<QLineEdit *>(rowControl("mbChan", 1));
    // 140 MHz lies below band 1's 150 to 174, so taking it over fails.
    TypeInto(box, QStringLiteral("140"));

    // The refusal stops the move entirely: no record changes, no step is pushed and the focus
    // stays in the box.
    QTest::keyClick(box, Qt::Key_Up, Qt::AltModifier);

    QCOMPARE(m_fixture->dialogs.messageTexts(), QStringList{"Data must be in the range of  150- 174"});
    QVERIFY(m_fixture->pub.RadioImage == before);
    QCOMPARE(m_fixture->main.context().edits.stack().count(), 0);
    QCOMPARE(FocusWidget(), box);
}

QTEST_MAIN(TestChannelRows)
#include "tst_channelrows.moc"
