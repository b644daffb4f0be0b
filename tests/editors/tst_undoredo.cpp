/*
 * Checks that each change made through the channel and system editors becomes one entry of the
 * context's QUndoStack, shown as the Edit menu's Undo and Redo items, and that undo and redo
 * restore the whole image state. The helper make performs each change through the controls as a
 * user would. The tests compare ImageState snapshots and chosen image bytes after the change,
 * after undo and after redo. Further tests cover changes that must leave no step, the order
 * between a box's own typing history and the image history, editors and the diagnostic view
 * refreshing on undo, the stored band, and a checksum written outside the history.
 */
#include "ChannelRecord.h"
#include "EditorCommands.h"
#include "EditorTestKit.h"
#include "HexDump.h"
#include "ImageChange.h"
#include "ImageHistory.h"
#include "ImageState.h"
#include "MainWindowFixture.h"
#include "OffsetCheckBox.h"
#include "TestSettings.h"
#include "frmDebug.h"
#include "modRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <memory>

namespace {

// A change the user makes through an editor.
enum class Change { Frequency, Offset, SquelchType, Code, Band, ChannelCount, SysDataOk };

// An image byte expected after a change: its offset in the radio image and its value.
struct Byte
{
    int offset;
    int value;
};

} // namespace

// Registered so that Change and Byte can be columns of QTest data tables.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Byte)

// Every change to the image made in the editors is a step of the Edit
// menu's history, undone and redone whole.
class TestUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void eachChangeIsOneStep_data();
    void eachChangeIsOneStep();
    void changesThatLeaveNoStep_data();
    void changesThatLeaveNoStep();
    void typingIsUndoneBeforeTheImage();
    void openEditorShowsEachUndoAndRedo();
    void bandChangeIsUndoneWithItsBand();
    void undoKeepsTheChecksumSendWrote();

private:
    void make(Change change);
    QWidget *chanData();
    QWidget *sysData();
    template<class T> T *control(QWidget *form, const QString &name) const;
    QAction *item(const char *name) const;
    // The undo history behind the Edit menu's Undo and Redo items.
    QUndoStack &stack() { return m_fixture->main.context().edits.stack(); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestUndoRedo::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    m_fixture->main.showAndLoad();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->main));
    // The start must be band 1, because the expected bytes in the data rows are worked out for
    // band 1's values.
    QCOMPARE(int(m_fixture->pub.Band.FreqBand), 1);
    m_fixture->dialogs.clear();
}

void TestUndoRedo::cleanup()
{
    m_fixture.reset();
}

QWidget *TestUndoRedo::chanData()
{
    return ShowChanData(m_fixture->main.context());
}

QWidget *TestUndoRedo::sysData()
{
    return ShowSysData(m_fixture->main.context());
}

template<class T> T *TestUndoRedo::control(QWidget *form, const QString &name) const
{
    T *found = form->findChild<T *>(name);
    // A missing control stops the whole run with qFatal and the control's name, instead of a null
    // pointer being used later.
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QAction *TestUndoRedo::item(const char *name) const
{
    return m_fixture->menuItem(QString::fromLatin1(name));
}

void TestUndoRedo::make(Change change)
{
    switch (change) {
    // The frequency is typed into channel 2's box and taken over only when Tab moves the focus
    // out.
    case Change::Frequency:
        TypeInto(control<QLineEdit>(chanData(), QStringLiteral("mbChan(1)")), QStringLiteral("155.00000"));
        PressTab();
        break;
    case Change::Offset:
        QTest::mouseClick(control<OffsetCheckBox>(chanData(), QStringLiteral("chkOffset(0)")), Qt::LeftButton);
        break;
    case Change::SquelchType:
        // PickEntry's result is checked, so a missing entry fails the test rather than leaving the
        // image untouched.
        QVERIFY(PickEntry(control<QComboBox>(chanData(), QStringLiteral("cmbSquelch(2)")), 1));
        break;
    case Change::Code:
        QVERIFY(PickEntry(control<QComboBox>(chanData(), QStringLiteral("cmbCode(3)")), 5));
        break;
    case Change::Band:
        QVERIFY(PickEntry(control<QComboBox>(sysData(), QStringLiteral("cmbBand")), 3));
        break;
    case Change::ChannelCount:
        QVERIFY(PickEntry(control<QComboBox>(sysData(), QStringLiteral("cmbChans")), 3));
        break;
    // The scan speed is picked and the form is confirmed with OK; the data row expects a single
    // step named System Data for the pair.
    case Change::SysDataOk: {
        QWidget *form = sysData();
        QVERIFY(PickEntry(control<QComboBox>(form, QStringLiteral("cmbScanSpeed")), 2));
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("btnOK")), Qt::LeftButton);
        break;
    }
    }
}

void TestUndoRedo::eachChangeIsOneStep_data()
{
    // Only the listed bytes are compared. The 155 MHz row's 40000 is 0x9C40, stored high byte
    // first at offsets 20 and 21.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<Byte>>("bytes"); // after the change

    // 155 MHz in band 1: N = (155 + 45) / 0.005 = 40000.
    QTest::newRow("frequency taken over") << Change::Frequency << "Channel 2 Frequency"
                                          << QList<Byte>{{20, 0x9C}, {21, 0x40}};
    // The 6.25 kHz step moves 160.61 down to 160.60625: N = 32897, in the same step.
    QTest::newRow("offset ticked") << Change::Offset << "Channel 1 Offset"
                                   << QList<Byte>{{16, 0x80}, {17, 0x81}, {18, 0x11}};
    QTest::newRow("squelch type picked") << Change::SquelchType << "Channel 3 Squelch Type"
                                         << QList<Byte>{{26, 0x03}, {27, 0}};
    QTest::newRow("code picked") << Change::Code << "Channel 4 Code" << QList<Byte>{{30, 0x03}, {31, 5}};
    // A band change also rewrites band defaults elsewhere in the image, so the row checks bytes
    // beyond the band's own, including offset 7, which the channel-count row shows holding the
    // number of channels.
    QTest::newRow("band changed, with its defaults")
        << Change::Band << "Band" << QList<Byte>{{1, 0x04}, {2, 4}, {16, 0x81}, {17, 0xE1}, {76, 0x81}, {7, 16}};
    // Index 3 of the list is 4 channels, so byte 7 becomes 4.
    QTest::newRow("number of channels") << Change::ChannelCount << "Number of Channels"
                                        << QList<Byte>{{7, 4}, {30, 0x01}, {34, 0x00}, {78, 0x00}};
    QTest::newRow("System Data's OK") << Change::SysDataOk << "System Data" << QList<Byte>{{4, 7}};
}

void TestUndoRedo::eachChangeIsOneStep()
{
    QFETCH(Change, change);
    QFETCH(QString, step);
    QFETCH(QList<Byte>, bytes);
    modPublics &pub = m_fixture->pub;
    // Written straight into the image before the snapshot, so it is part of `before` and undo does
    // not take it away.
    if (change == Change::Code)
        pub.RadioImage[ChannelRecordOffset(3) + 2] = 0x03; // CTCSS, with its tones to pick from
    const ImageState before = ImageState::of(pub);
    // Undo must start disabled, since the fixture begins with an empty history.
    QVERIFY(!item("mnuUndo")->isEnabled());

    make(change);

    const ImageState after = ImageState::of(pub);
    for (const Byte &byte : bytes)
        QCOMPARE(int(after.image[byte.offset]), byte.value);
    // One user change gives exactly one entry.
    QCOMPARE(stack().count(), 1);
    QCOMPARE(item("mnuUndo")->text(), QStringLiteral("Undo ") + step);
    QVERIFY(item("mnuUndo")->isEnabled());
    QVERIFY(!item("mnuRedo")->isEnabled());

    // DataSaved is set true before each undo and redo, so the test can see that both mark the data
    // unsaved again.
    pub.DataSaved = true;
    item("mnuUndo")->trigger();
    // Undo restores the whole state, not just the listed bytes.
    QVERIFY(ImageState::of(pub) == before);
    QVERIFY(!pub.DataSaved);
    QVERIFY(!item("mnuUndo")->isEnabled());
    QCOMPARE(item("mnuRedo")->text(), QStringLiteral("Redo ") + step);
    QVERIFY(item("mnuRedo")->isEnabled());

    pub.DataSaved = true;
    item("mnuRedo")->trigger();
    QVERIFY(ImageState::of(pub) == after);
    QVERIFY(!pub.DataSaved);
    QCOMPARE(item("mnuUndo")->text(), QStringLiteral("Undo ") + step);
    // After the redo nothing is left to redo, so the item shows the bare word.
    QCOMPARE(item("mnuRedo")->text(), QStringLiteral("Redo"));
}

void TestUndoRedo::changesThatLeaveNoStep_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("band change cancelled") << "band cancelled";
    QTest::newRow("frequency refused by the range check") << "refused";
    QTest::newRow("box left as it was") << "box left";
    QTest::newRow("squelch type picked again") << "same type";
    QTest::newRow("System Data's OK changing nothing") << "OK alone";
}

void TestUndoRedo::changesThatLeaveNoStep()
{
    QFETCH(QString, what);
    const ImageBytes before = m_fixture->pub.RadioImage;

    // Each case tries something that could record a step and must not: a cancelled band reset, an
    // out-of-range frequency, a box left untouched, the current squelch type picked again, and OK
    // on an unchanged form.
    if (what == u"band cancelled") {
        // Cancel answers the band-reset warning, so the band stays as it was.
        m_fixture->dialogs.messageAnswers = {MsgAnswer::Cancel};
        QVERIFY(PickEntry(control<QComboBox>(sysData(), QStringLiteral("cmbBand")), 3));
        QCOMPARE(m_fixture->dialogs.messageTexts(), QStringList{"This will reset all frequency\r\ninformation!"});
    } else if (what == u"refused") {
        TypeInto(control<QLineEdit>(chanData(), QStringLiteral("mbChan(0)")), QStringLiteral("140"));
        PressTab();
        QCOMPARE(m_fixture->dialogs.messageTexts(), QStringList{"Data must be in the range of  150- 174"});
    } else if (what == u"box left") {
        // Tab leaves whatever box the opened editor has focused, with nothing typed.
        chanData();
        PressTab();
    } else if (what == u"same type") {
        // Index 0 is expected to be channel 1's current type, so the pick repeats it.
        QVERIFY(PickEntry(control<QComboBox>(chanData(), QStringLiteral("cmbSquelch(0)")), 0));
    } else {
        QTest::mouseClick(control<QPushButton>(sysData(), QStringLiteral("btnOK")), Qt::LeftButton);
    }

    QVERIFY(m_fixture->pub.RadioImage == before);
    QCOMPARE(stack().count(), 0);
    QVERIFY(!item("mnuUndo")->isEnabled());
    // With no step, the item shows the bare word rather than a stale step name.
    QCOMPARE(item("mnuUndo")->text(), QStringLiteral("Undo"));
}

// Ctrl+Z in a box with typing of its own undoes that typing first; with
// none left, the last change to the image. Ctrl+Shift+Z the same way round.
void TestUndoRedo::typingIsUndoneBeforeTheImage()
{
    const ImageBytes before = m_fixture->pub.RadioImage;
    QWidget *form = chanData();
    auto *first = control<QLineEdit>(form, QStringLiteral("mbChan(0)"));
    auto *second = control<QLineEdit>(form, QStringLiteral("mbChan(1)"));
    // Typing 155 and leaving with Tab records the first image step, kept as `taken`.
    TypeInto(first, QStringLiteral("155"));
    PressTab();
    const ImageBytes taken = m_fixture->pub.RadioImage;
    QVERIFY(taken != before);

    TypeInto(second, QStringLiteral("170.00000"));
    QCOMPARE(second->displayText(), QStringLiteral("170.00000"));
    QVERIFY(second->isUndoAvailable());
    // The box's own history is undone key by key. While any remains, Ctrl+Z must leave both the
    // image and the stack index alone.
    while (second->isUndoAvailable()) {
        QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_fixture->pub.RadioImage == taken);
        QCOMPARE(stack().index(), 1);
    }
    // With the typing undone, the box shows the channel's stored value again.
    QCOMPARE(second->displayText(), QStringLiteral("160.61000"));

    // With no typing left in the box, Ctrl+Z reaches the image history and undoes the first box's
    // frequency, while the focus stays in the second box.
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(m_fixture->pub.RadioImage == before);
    QCOMPARE(first->displayText(), QStringLiteral("160.61000"));
    QCOMPARE(FocusWidget(), second);

    // Ctrl+Shift+Z redoes that image step.
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_fixture->pub.RadioImage == taken);
    QCOMPARE(first->displayText(), QStringLiteral("155.00000"));

    // Typing can be redone in its box before the image is.
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    TypeInto(second, QStringLiteral("170.00000"));
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    // After a partial undo of the new typing, the box has its own redo, which Ctrl+Shift+Z uses
    // before the image history.
    QVERIFY(second->isRedoAvailable());
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(second->displayText(), QStringLiteral("170.00000"));
    QVERIFY(m_fixture->pub.RadioImage == before);
}

void TestUndoRedo::openEditorShowsEachUndoAndRedo()
{
    QWidget *form = chanData();
    auto *types = control<QComboBox>(form, QStringLiteral("cmbSquelch(2)"));
    auto *codes = control<QComboBox>(form, QStringLiteral("cmbCode(2)"));
    // Type index 2 shows DCS and code index 4 shows 032. The code change is a second step on top
    // of the type change.
    QVERIFY(PickEntry(types, 2));
    QVERIFY(PickEntry(codes, 4));
    QCOMPARE(codes->currentText(), QStringLiteral("032"));

    item("mnuUndo")->trigger();
    QCOMPARE(types->currentText(), QStringLiteral("DCS"));
    // Undoing the code step leaves DCS with the code it showed when the type was picked.
    QCOMPARE(codes->currentText(), QStringLiteral("023"));
    item("mnuUndo")->trigger();
    QCOMPARE(types->currentText(), QStringLiteral("Carrier"));
    QCOMPARE(codes->currentText(), QStringLiteral("----"));
    // Undoing the type step leaves the code list with a single placeholder and disables it; redo
    // enables it again.
    QCOMPARE(codes->count(), 1);
    QVERIFY(!codes->isEnabled());
    item("mnuRedo")->trigger();
    QCOMPARE(types->currentText(), QStringLiteral("DCS"));
    QVERIFY(codes->isEnabled());
    QCOMPARE(codes->currentText(), QStringLiteral("023"));

    QWidget *system = sysData();
    auto *chans = control<QComboBox>(system, QStringLiteral("cmbChans"));
    // Index 3 of the channel-count list shows " 4"; undo returns the list to 16.
    QVERIFY(PickEntry(chans, 3));
    QCOMPARE(chans->currentText(), QStringLiteral(" 4"));
    item("mnuUndo")->trigger();
    QCOMPARE(chans->currentText(), QStringLiteral("16"));
    item("mnuRedo")->trigger();
    QCOMPARE(chans->currentText(), QStringLiteral(" 4"));

    // The diagnostic view too shows the image as each undo leaves it.
    AppContext &context = m_fixture->main.context();
    // The diagnostic view is opened through the child windows, with a factory that builds frmDebug
    // on the shared context.
    QWidget *view = m_fixture->main.childWindows().show(frmDebug::Name, [&context] { return new frmDebug(context); });
    auto *dump = control<QTextEdit>(view, QStringLiteral("Text1"));
    item("mnuUndo")->trigger();
    // The dump is compared with a fresh HexDumpText of the image, so the undo must have refreshed
    // the view.
    QCOMPARE(dump->toPlainText(), HexDumpText(m_fixture->pub.RadioImage));
    QVERIFY(dump->toPlainText().contains(QStringLiteral("10 00 00 00 00 00 00 00")));
}

// The band variables and the stored band go back with the band's bytes.
void TestUndoRedo::bandChangeIsUndoneWithItsBand()
{
    QWidget *form = sysData();
    QVERIFY(PickEntry(control<QComboBox>(form, QStringLiteral("cmbBand")), 3));
    // A lambda, so each call reads the stored setting anew.
    const auto storedBand = [] {
        return modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QString());
    };
    QCOMPARE(storedBand(), QStringLiteral("3"));
    // The whole band state after the change is kept, to compare with after the redo.
    const BandState band3 = m_fixture->pub.Band;

    item("mnuUndo")->trigger();
    const BandState &band = m_fixture->pub.Band;
    QCOMPARE(int(band.FreqBand), 1);
    QCOMPARE(int(band.IfOffsetMHz), 45);
    QCOMPARE(band.BandLowMHz, 150.0F);
    QCOMPARE(band.BandHighMHz, 174.0F);
    QCOMPARE(storedBand(), QStringLiteral("1"));
    QCOMPARE(control<QComboBox>(form, QStringLiteral("cmbBand"))->currentIndex(), 1);
    // The label follows the band's IF offset: +45 for band 1, -45 for band 3.
    QCOMPARE(control<QLabel>(form, QStringLiteral("lblIF"))->text(), QStringLiteral("IF Freq:+45 MHz"));

    item("mnuRedo")->trigger();
    QVERIFY(SameBand(m_fixture->pub.Band, band3));
    QCOMPARE(storedBand(), QStringLiteral("3"));
    QCOMPARE(control<QLabel>(form, QStringLiteral("lblIF"))->text(), QStringLiteral("IF Freq:-45 MHz"));
}

// Send writes the checksum into byte 127 between a change and its undo; the
// undo puts back only what the change changed.
void TestUndoRedo::undoKeepsTheChecksumSendWrote()
{
    ImageBytes &image = m_fixture->pub.RadioImage;
    make(Change::SquelchType);
    // Written straight into the image at the checksum offset, outside the history. Any value the
    // change did not write would serve.
    image[ImageOffset::Checksum] = 0x5A;

    item("mnuUndo")->trigger();
    // Channel 3's squelch byte goes back to 0x01 and forward to 0x03, while the checksum byte
    // keeps 0x5A both times.
    QCOMPARE(int(image[ChannelRecordOffset(2) + 2]), 0x01);
    QCOMPARE(int(image[ImageOffset::Checksum]), 0x5A);
    item("mnuRedo")->trigger();
    QCOMPARE(int(image[ChannelRecordOffset(2) + 2]), 0x03);
    QCOMPARE(int(image[ImageOffset::Checksum]), 0x5A);
}

QTEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
