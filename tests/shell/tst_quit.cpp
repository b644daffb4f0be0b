/*
 * Tests how the main window asks before quitting, whether through the Exit menu item or the close
 * box. Rows cover data saved or unsaved and a Yes or No answer. The scripted dialogs record each
 * question and return a queued answer, and the tests check which text was asked, whether the
 * window closed, and that a refusal is not remembered. They also check the buttons, icons and
 * titles of both questions, and that Exit closes the child windows before asking.
 */
#include "ChildForm.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"

#include <QAction>
#include <QMdiArea>
#include <QTest>

namespace {

// A child form whose load does nothing, used only to fill child windows in the MDI area.
class Placeholder : public ChildForm
{
public:
    void load() override {}
};

// The two texts asked on quitting: Unsaved when the data is unsaved, Sure otherwise. Each row
// expects exactly one of them.
const QString Unsaved = QStringLiteral("Current data not saved!\r\nQuit program anyway?");
const QString Sure = QStringLiteral("  Are you sure you want to Quit?  ");

} // namespace

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }

    void questions_data();
    void questions();
    void questionDetails();
    void exitClosesChildWindowsWhateverTheAnswer();
};

void TestQuit::questions_data()
{
    QTest::addColumn<bool>("viaExit");
    QTest::addColumn<bool>("dataSaved");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closed");

    // Whichever way the quit is started, saved data asks only Sure and unsaved data asks only
    // Unsaved. Yes closes the window and No keeps it open.
    QTest::newRow("Exit, saved, Yes") << true << true << MsgAnswer::Yes << QStringList{Sure} << true;
    QTest::newRow("Exit, saved, No") << true << true << MsgAnswer::No << QStringList{Sure} << false;
    QTest::newRow("Exit, unsaved, Yes: no second question")
        << true << false << MsgAnswer::Yes << QStringList{Unsaved} << true;
    QTest::newRow("Exit, unsaved, No") << true << false << MsgAnswer::No << QStringList{Unsaved} << false;
    QTest::newRow("close box, saved, Yes") << false << true << MsgAnswer::Yes << QStringList{Sure} << true;
    QTest::newRow("close box, saved, No") << false << true << MsgAnswer::No << QStringList{Sure} << false;
    QTest::newRow("close box, unsaved, Yes") << false << false << MsgAnswer::Yes << QStringList{Unsaved} << true;
    QTest::newRow("close box, unsaved, No") << false << false << MsgAnswer::No << QStringList{Unsaved} << false;
}

void TestQuit::questions()
{
    QFETCH(bool, viaExit);
    QFETCH(bool, dataSaved);
    QFETCH(MsgAnswer, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, closed);
    MainWindowFixture f;
    f.writeHelpFile("~ABOUT\r\n");
    f.main.showAndLoad();
    f.pub.DataSaved = dataSaved;
    // One answer is queued, which is enough because each try asks a single question.
    f.dialogs.messageAnswers = {answer};

    if (viaExit)
        f.menuItem(QStringLiteral("mnuExit"))->trigger();
    else
        f.main.close();

    QCOMPARE(f.dialogs.messageTexts(), asked);
    QCOMPARE(!f.main.isVisible(), closed);
    // No command is left running after either answer.
    QVERIFY(!f.main.commandRunning());
    if (!closed) {
        // Asked again on the next try: a refusal is not remembered.
        f.dialogs.clear();
        // The retry always uses the close box, even for Exit rows, and must ask the same question
        // again.
        f.main.close();
        QCOMPARE(f.dialogs.messageTexts(), asked);
    }
}

void TestQuit::questionDetails()
{
    MainWindowFixture f;
    f.main.show();
    // With saved data the first close asks Sure; the second close, with unsaved data, asks
    // Unsaved. Both are refused, so the window stays open between them.
    f.pub.DataSaved = true;
    f.dialogs.messageAnswers = {MsgAnswer::No};
    f.main.close();
    f.pub.DataSaved = false;
    f.dialogs.messageAnswers = {MsgAnswer::No};
    f.main.close();

    const QList<MessageBoxRequest> asked = f.dialogs.messages();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).buttons, MsgButtons::YesNo);
    QCOMPARE(asked.at(0).icon, MsgIcon::None);
    QCOMPARE(asked.at(0).title, ApplicationTitle);
    QCOMPARE(asked.at(1).buttons, MsgButtons::YesNo);
    QCOMPARE(asked.at(1).icon, MsgIcon::Exclamation);
    QCOMPARE(asked.at(1).title, QStringLiteral("Data Not Saved"));
}

void TestQuit::exitClosesChildWindowsWhateverTheAnswer()
{
    MainWindowFixture f;
    f.main.show();
    f.pub.DataSaved = false;
    for (const QString &name : {QStringLiteral("ChanData"), QStringLiteral("Help"), QStringLiteral("Com")})
        f.main.childWindows().show(name, [] { return new Placeholder; });
    // The question comes after the windows have gone.
    int windowsAtQuestion = -1;
    // Runs when the question is shown, recording how many child windows are still open at that
    // moment.
    f.dialogs.onShown = [&](const ScriptedDialogs::Shown &) {
        windowsAtQuestion = f.main.childWindows().area().subWindowList().size();
    };
    f.dialogs.messageAnswers = {MsgAnswer::No};

    f.menuItem(QStringLiteral("mnuExit"))->trigger();

    QCOMPARE(windowsAtQuestion, 0);
    // Answering No keeps the main window open, yet its child windows are already gone.
    QVERIFY(f.main.isVisible());
}

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
