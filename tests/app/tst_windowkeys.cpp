/*
 * Opens each of the main window's child windows through the EveryWindow fixture and drives it with
 * key clicks alone. The tests check where focus lands when a window opens. They check that Escape
 * closes a window just when its close control would, leaving the image, saved flag, help topic and
 * port untouched. They check that Escape on a frequency outside the band is refused with the range
 * message, and that print preview is reached through Alt+F, the arrow keys and Return. Focus and
 * menus change through the event loop, so the tests wait on them with the QTRY macros.
 */
#include "EveryWindow.h"
#include "TestSettings.h"
#include "modRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

QWidget *FocusWidget()
{
    return QApplication::focusWidget();
}

} // namespace

// Each window can be used from the keyboard alone.
class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }

    void focusLandsOnTheFirstControl_data();
    void focusLandsOnTheFirstControl();
    void escapeDoesWhatTheCloseControlDoes_data();
    void escapeDoesWhatTheCloseControlDoes();
    void escapeKeepsARefusedFrequency();
    void printPreviewFromTheKeyboard();
};

void TestWindowKeys::focusLandsOnTheFirstControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("System Data") << "SysData" << "MB_File";
    QTest::newRow("Channel Data") << "ChanData" << "mbChan(0)";
    QTest::newRow("Help") << "Help" << "List1";
    QTest::newRow("Com Port") << "Com" << "cmbPort";
    QTest::newRow("Hexdump") << "Debug" << "Text1";
}

void TestWindowKeys::focusLandsOnTheFirstControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    EveryWindow windows;
    QVERIFY(QTest::qWaitForWindowActive(&windows.fixture.main));
    QWidget *shown = windows.open(window);
    // Focus is given once the event loop runs, so this waits until some widget holds it before its
    // name is read.
    QTRY_VERIFY(FocusWidget());
    QCOMPARE(FocusWidget()->objectName(), control);
    // The focused control must also belong to the window just opened, not to the main window
    // behind it.
    QVERIFY(shown->isAncestorOf(FocusWidget()));
}

void TestWindowKeys::escapeDoesWhatTheCloseControlDoes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("closes");
    QTest::newRow("System Data: OK only") << "SysData" << false;
    QTest::newRow("Channel Data") << "ChanData" << true;
    QTest::newRow("Help") << "Help" << true;
    QTest::newRow("Com Port") << "Com" << true;
    QTest::newRow("Hexdump") << "Debug" << true;
}

// Escape changes nothing that closing the window would not change.
void TestWindowKeys::escapeDoesWhatTheCloseControlDoes()
{
    QFETCH(QString, window);
    QFETCH(bool, closes);
    EveryWindow windows;
    modPublics &pub = windows.fixture.pub;
    QVERIFY(QTest::qWaitForWindowActive(&windows.fixture.main));
    // Held by a QPointer because a window that closes on Escape may be deleted; a null pointer
    // then counts as closed.
    QPointer<QWidget> shown = windows.open(window);
    QTRY_VERIFY(FocusWidget());
    // A choice made but not confirmed.
    QTest::keyClick(FocusWidget(), Qt::Key_Down);
    // Snapshots are taken after the Down key, so the comparisons catch only what Escape itself
    // changes.
    const ImageBytes image = pub.RadioImage;
    const bool dataSaved = pub.DataSaved;
    const QString topic = pub.HelpTopic;
    const QString port = pub.ComPortText;

    QTest::keyClick(FocusWidget(), Qt::Key_Escape);

    QTRY_COMPARE(shown.isNull() || !shown->isVisible(), closes);
    QVERIFY(windows.fixture.dialogs.shown.isEmpty());
    QVERIFY(pub.RadioImage == image);
    QCOMPARE(pub.DataSaved, dataSaved);
    QCOMPARE(pub.ComPortText, port);
    // The stored port must equal the shown port text, and reads as "1" when no port was saved.
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Port"), QStringLiteral("1")), port);
    // The system data editor's closing sets the topic; Escape does not close it.
    QCOMPARE(pub.HelpTopic, topic);
}

void TestWindowKeys::escapeKeepsARefusedFrequency()
{
    EveryWindow windows;
    QVERIFY(QTest::qWaitForWindowActive(&windows.fixture.main));
    QPointer<QWidget> shown = windows.open(QStringLiteral("ChanData"));
    auto *box = shown->findChild<QLineEdit *>(QStringLiteral("mbChan(0)"));
    QTRY_COMPARE(FocusWidget(), box);
    box->selectAll();
    // 140 lies below the 150 to 174 range that the refusal names.
    QTest::keyClicks(box, QStringLiteral("140"));

    QTest::keyClick(box, Qt::Key_Escape);

    // Escape checks the field first: the range message is the only one shown, and the window and
    // the focus stay.
    QCOMPARE(windows.fixture.dialogs.messageTexts(), QStringList{"Data must be in the range of  150- 174"});
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(FocusWidget(), box);
}

// The new menu item is reached as every other: Alt+F, the arrow keys, Return.
void TestWindowKeys::printPreviewFromTheKeyboard()
{
    EveryWindow windows;
    frmMain &main = windows.fixture.main;
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
    QMenu *file = main.findChild<QMenu *>(QStringLiteral("mnuFile"));
    QTRY_VERIFY(file->isVisible());
    const QList<QAction *> items = file->actions();
    const auto at = std::find_if(items.begin(), items.end(),
                                 [](QAction *item) { return item->objectName() == u"mnuPrintPreview"; });
    QVERIFY(at != items.end());
    // Steps one item down per key until the highlighted action is the print preview item found
    // above.
    while (file->activeAction() != *at)
        QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_Return);
    QTRY_VERIFY(!windows.fixture.ran.isEmpty());
    // ran lists the names of the commands run, and printPreview must be the only one.
    QCOMPARE(windows.fixture.ran.join(u','), QStringLiteral("printPreview"));
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
