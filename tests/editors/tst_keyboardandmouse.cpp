/*
 * Checks that menu shortcuts reach the main window's commands while a text box in the channel or
 * system editor has the focus, that the boxes still handle their own editing keys, and that combo
 * boxes change under the wheel only once they have the focus. Each test builds a fresh
 * MainWindowFixture in init, shown, loaded and active, and drops it in cleanup. The fixture's
 * `ran` list records which commands ran, and `dialogs` answers and records each message box, so a
 * test sends input and then reads both.
 */
#include "EditorCommands.h"
#include "EditorTestKit.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

namespace {

// The exact text of the unsaved-data question, with its CR LF line break, as the scripted dialogs
// record it.
const QString Unsaved = QStringLiteral("Current data not saved!\r\nQuit program anyway?");

// Delivers a vertical wheel turn of `notches` steps at the centre of `target`. Positive values
// turn up and negative values turn down, each notch being the usual 120 units of angle delta.
void SendWheel(QWidget *target, int notches)
{
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marking the event spontaneous makes Qt handle it as input from the window system, so the
    // widget's wheel and focus handling runs as it would for a real turn.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent delivers at once, so the caller can check the result on the next line without an
    // event loop pass.
    QApplication::sendEvent(target, &wheel);
}

} // namespace

// The keyboard and the mouse do what the menu says, wherever the focus is.
class TestKeyboardAndMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void menuShortcutsRunFromTextBoxes_data();
    void menuShortcutsRunFromTextBoxes();
    void exitShortcutFromATextBox_data();
    void exitShortcutFromATextBox();
    void textBoxesKeepTheirOtherKeys();
    void wheelChangesOnlyAFocusedList_data();
    void wheelChangesOnlyAFocusedList();
    void wheelGivesNoListTheFocus_data();
    void wheelGivesNoListTheFocus();
    void helpWithARefusedValueAsksOnce_data();
    void helpWithARefusedValueAsksOnce();

private:
    QLineEdit *textBox(const QString &where);

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestKeyboardAndMouse::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    // A help file with two topics is written before the window loads, so the Help window in
    // helpWithARefusedValueAsksOnce has something to show.
    m_fixture->writeHelpFile("~ABOUT\r\nabout\r\n~CHANNEL DATA\r\nchannel data\r\n");
    m_fixture->main.showAndLoad();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->main));
    // Emptied after loading so that commands and dialogs from start-up are not counted in any
    // test.
    m_fixture->ran.clear();
    m_fixture->dialogs.clear();
}

void TestKeyboardAndMouse::cleanup()
{
    m_fixture.reset();
}

// The frequency box of channel 3, or the name field, with the focus in it.
QLineEdit *TestKeyboardAndMouse::textBox(const QString &where)
{
    AppContext &context = m_fixture->main.context();
    QWidget *form = where == u"frequency" ? ShowChanData(context) : ShowSysData(context);
    auto *box = form->findChild<QLineEdit *>(where == u"frequency" ? QStringLiteral("mbChan(2)")
                                                                   : QStringLiteral("MB_File"));
    // The focus goes into the box first, so key clicks sent to it take the path a typed key would,
    // including the window's shortcuts.
    box->setFocus();
    // With the cursor inside the text rather than at an end, a shortcut the box took as an edit
    // would change the text or set the modified flag, and the tests would see it.
    box->setCursorPosition(4);
    return box;
}

void TestKeyboardAndMouse::menuShortcutsRunFromTextBoxes_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("command");
    // Each key combination is paired with the command name the fixture logs when the matching menu
    // item runs. Ctrl+C, a line edit's own copy key, is among them, so the menu must win over the
    // box.
    const struct
    {
        QKeyCombination keys;
        const char *command;
    } shortcuts[] = {{Qt::CTRL | Qt::Key_O, "open"},
                     {Qt::CTRL | Qt::Key_S, "save"},
                     {Qt::CTRL | Qt::Key_P, "print"},
                     {Qt::CTRL | Qt::Key_Y, "showSysData"},
                     {Qt::CTRL | Qt::Key_C, "showChanData"},
                     {Qt::CTRL | Qt::Key_U, "send"},
                     {Qt::CTRL | Qt::Key_D, "receive"},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "copyChannels"},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_V, "pasteChannels"}};
    // Every shortcut is tried in both boxes: nine shortcuts give eighteen rows, named like
    // "frequency box, Ctrl+O".
    for (const char *where : {"frequency", "name"}) {
        for (const auto &shortcut : shortcuts) {
            QTest::addRow("%s box, %s", where, qPrintable(QKeySequence(shortcut.keys).toString()))
                << where << shortcut.keys << shortcut.command;
        }
    }
}

void TestKeyboardAndMouse::menuShortcutsRunFromTextBoxes()
{
    QFETCH(QString, where);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, command);
    QLineEdit *box = textBox(where);
    const QString before = box->text();

    // The checks below need exactly one command run, the text and the modified flag untouched, and
    // the focus still in the box.
    QTest::keyClick(box, keys.key(), keys.keyboardModifiers());

    QCOMPARE(m_fixture->ran, QStringList{command});
    QCOMPARE(box->text(), before);
    QVERIFY(!box->isModified());
    QCOMPARE(FocusWidget(), box);
}

void TestKeyboardAndMouse::exitShortcutFromATextBox_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("frequency box") << "frequency";
    QTest::newRow("name field") << "name";
}

// Exit closes the editor before it asks; the text is seen as the question comes.
void TestKeyboardAndMouse::exitShortcutFromATextBox()
{
    QFETCH(QString, where);
    // Marking the data unsaved makes exit ask before it quits.
    m_fixture->pub.DataSaved = false;
    QLineEdit *box = textBox(where);
    const QString before = box->text();
    // Read through a QPointer so the hook touches the box only if it still exists when the
    // question is shown.
    QPointer<QLineEdit> watched(box);
    QString whenAsked;
    // The hook runs as each dialog appears, so it captures what the box shows at that moment
    // rather than after the dialog closes.
    m_fixture->dialogs.onShown = [&](const ScriptedDialogs::Shown &) {
        if (watched)
            whenAsked = watched->text();
    };
    // Answering No keeps the program open, so the window must still be visible afterwards.
    m_fixture->dialogs.messageAnswers = {MsgAnswer::No};

    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(m_fixture->dialogs.messageTexts(), QStringList{Unsaved});
    QCOMPARE(whenAsked, before);
    QVERIFY(m_fixture->main.isVisible());
}

// Keys the menu does not use still edit the text.
void TestKeyboardAndMouse::textBoxesKeepTheirOtherKeys()
{
    QLineEdit *box = textBox(QStringLiteral("frequency"));
    // Eight digits are pasted. The expected text shows the box placing them as three digits before
    // the point and five after.
    QApplication::clipboard()->setText(QStringLiteral("15512345"));
    QTest::keyClick(box, Qt::Key_Home);
    // Ctrl+A, Ctrl+V and Ctrl+Z are not menu shortcuts here, so the box must act on them and `ran`
    // stays empty.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("155.12345"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    // Undo brings back the value the box showed before the paste.
    QCOMPARE(box->text(), QStringLiteral("160.61000"));
    QVERIFY(m_fixture->ran.isEmpty());
}

void TestKeyboardAndMouse::wheelChangesOnlyAFocusedList_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("list");
    QTest::newRow("number of channels") << "SysData" << "cmbChans";
    QTest::newRow("scan speed") << "SysData" << "cmbScanSpeed";
    QTest::newRow("squelch type") << "ChanData" << "cmbSquelch(1)";
}

void TestKeyboardAndMouse::wheelChangesOnlyAFocusedList()
{
    QFETCH(QString, editor);
    QFETCH(QString, list);
    AppContext &context = m_fixture->main.context();
    QWidget *form = editor == u"SysData" ? ShowSysData(context) : ShowChanData(context);
    auto *combo = form->findChild<QComboBox *>(list);
    const ImageBytes before = m_fixture->pub.RadioImage;
    const int shown = combo->currentIndex();
    // The focus is recorded before the turn, so the test can show the wheel moved it nowhere.
    QWidget *focus = FocusWidget();
    QVERIFY(focus != combo);

    // Up from the last entry, down from the first.
    const int notch = shown > 0 ? 1 : -1;
    // Three notches sent without the focus must change neither the list, the radio image nor the
    // focus.
    SendWheel(combo, 3 * notch);

    QCOMPARE(combo->currentIndex(), shown);
    QVERIFY(m_fixture->pub.RadioImage == before);
    QCOMPARE(FocusWidget(), focus);

    // With the focus, the wheel picks as the keyboard does.
    combo->setFocus();
    SendWheel(combo, notch);
    // A positive turn moves to the entry before. From index 2, a notch of 1 gives index 1; from
    // index 0, a notch of -1 also gives index 1.
    QCOMPARE(combo->currentIndex(), shown - notch);
}

void TestKeyboardAndMouse::wheelGivesNoListTheFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("system data") << "SysData";
    QTest::newRow("channel data") << "ChanData";
    QTest::newRow("port window") << "Com";
}

// A real wheel turn gives the focus to the widget under the pointer whose
// policy holds all of Qt::WheelFocus, and a list with the focus takes the
// turn. No list may hold it: the wheel would change any list it passes over.
// Click and Tab still give a list the focus.
void TestKeyboardAndMouse::wheelGivesNoListTheFocus()
{
    QFETCH(QString, window);
    AppContext &context = m_fixture->main.context();
    QWidget *form = nullptr;
    if (window == u"SysData") {
        form = ShowSysData(context);
    } else if (window == u"ChanData") {
        form = ShowChanData(context);
    } else {
        m_fixture->menuItem(QStringLiteral("mnuCommport"))->trigger();
        // The port window is opened through its menu item and then fetched from the child windows
        // by name.
        form = m_fixture->main.childWindows().window(QStringLiteral("Com"));
    }
    QVERIFY(form);
    // Every combo box in the window is checked. The list must not be empty, so a window with no
    // lists fails instead of passing with nothing checked.
    const QList<QComboBox *> lists = form->findChildren<QComboBox *>();
    QVERIFY(!lists.isEmpty());
    for (const QComboBox *list : lists) {
        const Qt::FocusPolicy policy = list->focusPolicy();
        // StrongFocus sets only bits that WheelFocus also holds. Together, these two checks mean
        // Tab and click focus are kept and only the wheel bit is missing.
        QVERIFY2((policy & Qt::WheelFocus) != Qt::WheelFocus, qPrintable(list->objectName()));
        QVERIFY2((policy & Qt::StrongFocus) == Qt::StrongFocus, qPrintable(list->objectName()));
    }
}

void TestKeyboardAndMouse::helpWithARefusedValueAsksOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu item") << "menu";
    QTest::newRow("toolbar button") << "toolbar";
    QTest::newRow("port window") << "port";
}

// The take-over runs once for the attempt to leave; the window beside still
// opens, and the focus stays with the refused value.
void TestKeyboardAndMouse::helpWithARefusedValueAsksOnce()
{
    QFETCH(QString, how);
    QLineEdit *box = textBox(QStringLiteral("frequency"));
    const ImageBytes before = m_fixture->pub.RadioImage;
    // Selecting all first makes the typed 140 replace the whole value, which puts it below the 150
    // to 174 band.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("140"));

    if (how == u"menu")
        m_fixture->menuItem(QStringLiteral("mnuHelp2"))->trigger();
    else if (how == u"toolbar")
        QTest::mouseClick(m_fixture->toolbarButton(QStringLiteral("Help")), Qt::LeftButton);
    else
        m_fixture->menuItem(QStringLiteral("mnuCommport"))->trigger();
    // A short wait lets queued events run before the dialogs and windows are checked.
    QTest::qWait(50);

    // Exactly one refusal is shown for the attempt, whichever way the other window was asked for.
    QCOMPARE(m_fixture->dialogs.messageTexts(), QStringList{"Data must be in the range of  150- 174"});
    ChildWindows &children = m_fixture->main.childWindows();
    QVERIFY(children.window(how == u"port" ? QStringLiteral("Com") : QStringLiteral("Help")));
    QVERIFY(children.window(ChanDataWindowName));
    QCOMPARE(FocusWidget(), box);
    // The refused value stays in the box in its five-decimal form, and the image is not written.
    QCOMPARE(box->text(), QStringLiteral("140.00000"));
    QVERIFY(m_fixture->pub.RadioImage == before);

    // Each attempt asks once.
    m_fixture->menuItem(QStringLiteral("mnuHelp2"))->trigger();
    QTest::qWait(50);
    // A second attempt adds one more message, two in all, and the focus still stays in the box.
    QCOMPARE(m_fixture->dialogs.messageTexts().size(), 2);
    QCOMPARE(FocusWidget(), box);

    // A value in the band then leaves as usual.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("155"));
    // With 155, inside the band, Tab leaves the box and no further message is shown.
    PressTab();
    QCOMPARE(m_fixture->dialogs.messageTexts().size(), 2);
    QVERIFY(FocusWidget() != box);
}

QTEST_MAIN(TestKeyboardAndMouse)
#include "tst_keyboardandmouse.moc"
