/*
 * Exercises the named child-window registry of the test shell: opening by name through a factory,
 * CloseOtherForms, reopening, refused closes, and the twip centering formula with CenterChild.
 * Each test builds its own TestShell and log. Probe writes "load X" when loaded and "close X" when
 * its close is accepted, so the log shows which windows closed and in what order. The data rows
 * pin the closing order ChanData, Help, SysData, Debug, Com and the centering arithmetic.
 */
#include "ChildForm.h"
#include "ChildWindows.h"
#include "TestShell.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// A child window that writes its load and its closing into a log, and can
// refuse to close.
class Probe : public ChildForm
{
public:
    // The fixed size lets the tests control the sub-window's size. The log is held by reference,
    // so the list must outlive the probe.
    Probe(QString name, QStringList &log, QSize size = QSize(200, 100)) : m_name(std::move(name)), m_log(log)
    {
        setFixedSize(size);
    }
    void load() override { m_log << QStringLiteral("load ") + m_name; }
    bool refuseClose = false;

protected:
    // An ignored event keeps the window open, and only accepted closes reach the log, so a refused
    // close leaves no trace.
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose) {
            event->ignore();
            return;
        }
        m_log << QStringLiteral("close ") + m_name;
    }

private:
    QString m_name;
    QStringList &m_log;
};

// This is the opening order used by the tests, not the order in which CloseOtherForms closes the
// windows.
const QStringList AllNames = {QStringLiteral("SysData"), QStringLiteral("Com"), QStringLiteral("Debug"),
                              QStringLiteral("ChanData"), QStringLiteral("Help")};

} // namespace

class TestChildWindows : public QObject
{
    Q_OBJECT

private slots:
    void closeOtherFormsOrderAndNames_data();
    void closeOtherFormsOrderAndNames();
    void closeOtherFormsLeavesUnnamedWindows();
    void closeOtherFormsSkipsWindowsNotOpen();
    void showingAnOpenWindowBringsItForward();
    void closedWindowLoadsAfreshAtOnce();
    void refusedCloseKeepsTheName();
    void centeredPosition_data();
    void centeredPosition();
    void centerChildPlacesTheWindow();
    void centerChildLeavesOtherWidgets();

private:
    // An already open name reuses its window without calling the factory, so `size` and `log` then
    // go unused. The cast assumes every window under these names was made by Probe.
    static Probe *open(TestShell &shell, const QString &name, QStringList &log, QSize size = QSize(200, 100))
    {
        return static_cast<Probe *>(shell.children.show(name, [&] { return new Probe(name, log, size); }));
    }
};

void TestChildWindows::closeOtherFormsOrderAndNames_data()
{
    QTest::addColumn<QString>("keep");
    QTest::addColumn<QStringList>("closed");
    // With nothing kept, windows close in this order, which differs from AllNames.
    const QStringList all = {"close ChanData", "close Help", "close SysData", "close Debug", "close Com"};
    QTest::newRow("empty name closes all five") << QString() << all;
    QTest::newRow("ChanData kept") << "ChanData"
                                   << QStringList{"close Help", "close SysData", "close Debug", "close Com"};
    QTest::newRow("Help kept") << "Help" << QStringList{"close ChanData", "close SysData", "close Debug", "close Com"};
    QTest::newRow("SysData kept") << "SysData"
                                  << QStringList{"close ChanData", "close Help", "close Debug", "close Com"};
    QTest::newRow("Debug kept") << "Debug" << QStringList{"close ChanData", "close Help", "close SysData", "close Com"};
    QTest::newRow("Com kept") << "Com" << QStringList{"close ChanData", "close Help", "close SysData", "close Debug"};
    // Names match case-sensitively, so "chandata" keeps nothing and all five close.
    QTest::newRow("lower case keeps none") << "chandata" << all;
    QTest::newRow("unknown name keeps none") << "Progress" << all;
}

void TestChildWindows::closeOtherFormsOrderAndNames()
{
    QFETCH(QString, keep);
    QFETCH(QStringList, closed);
    TestShell shell;
    QStringList log;
    for (const QString &name : AllNames)
        open(shell, name, log);
    // Drops the load entries so that only closes are compared.
    log.clear();

    shell.children.CloseOtherForms(keep);

    QCOMPARE(log, closed);
    // Afterwards only the kept name, if any, is still registered.
    for (const QString &name : AllNames)
        QCOMPARE(shell.children.window(name) != nullptr, name == keep);
}

void TestChildWindows::closeOtherFormsLeavesUnnamedWindows()
{
    TestShell shell;
    QStringList log;
    // A window added without a name is outside the registry. An empty keep name closes every named
    // window but must leave this one open and unlogged.
    auto *progress = new Probe(QStringLiteral("Progress"), log);
    // QPointer turns null if the sub-window is deleted, so the check can tell deletion from
    // survival.
    QPointer<QMdiSubWindow> sub = shell.children.addUnnamed(progress);
    sub->show();
    open(shell, QStringLiteral("ChanData"), log);

    shell.children.CloseOtherForms(QString());

    QVERIFY(sub);
    QVERIFY(sub->isVisible());
    QVERIFY(!log.contains(QStringLiteral("close Progress")));
}

void TestChildWindows::closeOtherFormsSkipsWindowsNotOpen()
{
    TestShell shell;
    QStringList log;
    open(shell, QStringLiteral("ChanData"), log);
    open(shell, QStringLiteral("Help"), log);
    open(shell, QStringLiteral("Com"), log);
    log.clear();

    shell.children.CloseOtherForms(QStringLiteral("ChanData"));
    QCOMPARE(log, (QStringList{"close Help", "close Com"}));
    // The area now lists only ChanData's sub-window.
    QCOMPARE(shell.area->subWindowList().size(), 1);

    log.clear();
    // A second call logs nothing, so closed windows are no longer registered under their names.
    shell.children.CloseOtherForms(QStringLiteral("ChanData"));
    QVERIFY(log.isEmpty());
}

void TestChildWindows::showingAnOpenWindowBringsItForward()
{
    TestShell shell;
    QStringList log;
    Probe *help = open(shell, QStringLiteral("Help"), log);
    Probe *chanData = open(shell, QStringLiteral("ChanData"), log);
    QCOMPARE(shell.area->activeSubWindow(), shell.children.subWindowOf(*chanData));

    // Showing an open name returns the same form without a second load and makes its sub-window
    // active.
    Probe *again = open(shell, QStringLiteral("Help"), log);

    QCOMPARE(again, help);
    QCOMPARE(log, (QStringList{"load Help", "load ChanData"}));
    QCOMPARE(shell.area->activeSubWindow(), shell.children.subWindowOf(*help));
}

void TestChildWindows::closedWindowLoadsAfreshAtOnce()
{
    TestShell shell;
    QStringList log;
    Probe *first = open(shell, QStringLiteral("Help"), log);
    // Closed by its own close control; its deletion is still pending.
    shell.children.subWindowOf(*first)->close();

    // The old form is still waiting for deletion, yet a new Probe is made and loaded at once, and
    // the name maps to it.
    Probe *second = open(shell, QStringLiteral("Help"), log);

    QVERIFY(second != first);
    QCOMPARE(log, (QStringList{"load Help", "close Help", "load Help"}));
    QCOMPARE(shell.children.window(QStringLiteral("Help")), second);
}

void TestChildWindows::refusedCloseKeepsTheName()
{
    TestShell shell;
    QStringList log;
    Probe *stubborn = open(shell, QStringLiteral("SysData"), log);
    // The flag takes effect on the next close event.
    stubborn->refuseClose = true;

    // An empty keep name tries to close every named window, and this one refuses.
    shell.children.CloseOtherForms(QString());

    // The name stays bound to the refusing window. Showing it again neither reloads nor replaces
    // it, so the log keeps only the first load.
    QCOMPARE(shell.children.window(QStringLiteral("SysData")), stubborn);
    QCOMPARE(open(shell, QStringLiteral("SysData"), log), stubborn);
    QCOMPARE(log, QStringList{"load SysData"});
}

void TestChildWindows::centeredPosition_data()
{
    QTest::addColumn<QSize>("main");
    QTest::addColumn<QSize>("child");
    QTest::addColumn<QPoint>("expected");
    // The rows fit left = (W − w)/2 and top = (H − h)/2 − H/6. For example, (12000 − 6000)/2 =
    // 3000, and (9000 − 4500)/2 − 1500 = 750.
    QTest::newRow("half as high: top at a twelfth") << QSize(12000, 9000) << QSize(6000, 4500) << QPoint(3000, 750);
    QTest::newRow("two thirds high: top 0 stays") << QSize(12000, 9000) << QSize(6000, 6000) << QPoint(3000, 0);
    // At 6030 the formula would give (9000 − 6030)/2 − 1500 = −15. Past two thirds of the height,
    // top is fixed at 500 instead, while exactly two thirds (6000) still gives 0.
    QTest::newRow("taller than two thirds: Top 500")
        << QSize(12000, 9000) << QSize(6000, 6030) << QPoint(3000, 500);
    // (6000 − 8000)/2 = −1000 for the left. The top is (9000 − 1000)/2 − 1500 = 2500.
    QTest::newRow("wider than the main window: Left negative")
        << QSize(6000, 9000) << QSize(8000, 1000) << QPoint(-1000, 2500);
    // 1001/2 = 500.5 rounds to 500, and 1003/2 = 501.5 rounds to 502. The top (3001/2 − 3001/6 ≈
    // 1000.3) rounds to 1000.
    QTest::newRow("half rounds to even, down") << QSize(1001, 3000) << QSize(0, 0) << QPoint(500, 1000);
    QTest::newRow("half rounds to even, up") << QSize(1003, 3001) << QSize(0, 0) << QPoint(502, 1000);
    // 80000/2 = 40000 exceeds the signed 16-bit maximum and is held at 32767.
    QTest::newRow("beyond 16 bits is held at the limit")
        << QSize(80000, 3000) << QSize(0, 0) << QPoint(32767, 1000);
}

void TestChildWindows::centeredPosition()
{
    QFETCH(QSize, main);
    QFETCH(QSize, child);
    QFETCH(QPoint, expected);
    QCOMPARE(CenteredPositionTwips(main, child), expected);
}

void TestChildWindows::centerChildPlacesTheWindow()
{
    TestShell shell;
    QStringList log;
    const QSize mainSize = shell.main.size();
    // Contents sized so that the whole child window is half as high as the main window.
    Probe *probe = open(shell, QStringLiteral("Help"), log, QSize(300, 100));
    QMdiSubWindow *sub = shell.children.subWindowOf(*probe);
    // Measures the frame the sub-window adds around its contents, so the next probe can be sized
    // to make the whole sub-window exactly half the main height.
    const int decoration = sub->height() - probe->height();
    // The size is fixed only when the probe is built, so the window is closed and reopened with
    // the new size.
    shell.children.close(QStringLiteral("Help"));
    probe = open(shell, QStringLiteral("Help"), log, QSize(300, mainSize.height() / 2 - decoration));
    sub = shell.children.subWindowOf(*probe);
    QCOMPARE(sub->height(), mainSize.height() / 2);

    // Centering twice must land in the same place, so the result does not depend on the window's
    // earlier position.
    for (int loading = 0; loading < 2; ++loading) {
        shell.children.CenterChild(*probe);
        // The tolerance of one pixel absorbs twip-to-pixel rounding. At half height the top is H/4
        // − H/6 = H/12.
        QVERIFY(qAbs(sub->x() - (mainSize.width() - sub->width()) / 2) <= 1);
        QVERIFY(qAbs(sub->y() - mainSize.height() / 12) <= 1);
    }

    // Taller than two thirds of the main window: 500 twips from the top.
    shell.children.close(QStringLiteral("Help"));
    // Three quarters of the main height is past two thirds, so the top falls back to 500 twips,
    // converted with the probe's scale.
    probe = open(shell, QStringLiteral("Help"), log, QSize(300, mainSize.height() * 3 / 4));
    shell.children.CenterChild(*probe);
    QCOMPARE(shell.children.subWindowOf(*probe)->y(), TwipsToPixels(500, probe));
}

void TestChildWindows::centerChildLeavesOtherWidgets()
{
    TestShell shell;
    QStringList log;
    // A Probe never shown through the registry has no sub-window, and CenterChild must leave its
    // position alone.
    Probe loose(QStringLiteral("Loose"), log);
    loose.move(17, 23);
    shell.children.CenterChild(loose);
    QCOMPARE(loose.pos(), QPoint(17, 23));
}

QTEST_MAIN(TestChildWindows)
#include "tst_childwindows.moc"
