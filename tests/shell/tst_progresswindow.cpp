/*
 * Tests the progress window shown during transfers. A helper collects the visible progress
 * subwindows in the test shell's MDI area, and two more capture a bar as the screen shows it and
 * as a fresh whole paint. The tests check the designed form, that show places a titled and centred
 * window with the bar at 0, and that stepped values leave no stale pixels in two styles and three
 * layouts. They also check that closing twice, closing after the user, other forms closing, going
 * out of scope, and never being shown all leave the MDI area in order.
 */
#include "ProgressWindow.h"
#include "TestShell.h"
#include "frmProgressBar.h"

#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// Counts only visible subwindows whose widget is a frmProgressBar, so a window that is closed but
// not yet deleted no longer counts. Tests that need it removed wait on subWindowList itself.
QList<QMdiSubWindow *> ShownProgressWindows(const TestShell &shell)
{
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *window : shell.area->subWindowList()) {
        if (qobject_cast<frmProgressBar *>(window->widget()) && window->isVisible())
            shown << window;
    }
    return shown;
}

// The bar as the screen shows it now, painted piece by piece as it changed.
QImage BarOnScreen(QProgressBar &bar)
{
    QWidget *top = bar.window();
    // The bar's origin in its top-level window's coordinates, because grabWindow takes its offsets
    // within that window.
    const QPoint at = bar.mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), bar.width(), bar.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The bar painted whole at its present value.
QImage BarPaintedWhole(QProgressBar &bar)
{
    // Converted to the same format as BarOnScreen, so the == in the test compares pixels and not
    // image formats.
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void designedControls();
    void showsCentredWithTitleAndBar();
    void steppedBarLooksPaintedWhole_data();
    void steppedBarLooksPaintedWhole();
    void closeIsHarmlessTwiceAndAfterTheUser();
    void otherWindowsClosingLeaveItOpen();
    void goingOutOfScopeClosesIt();
    void builtButNeverShownLeavesNothing();
};

void TestProgressWindow::designedControls()
{
    frmProgressBar form;
    QCOMPARE(form.objectName(), QStringLiteral("frmProgressBar"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tranfer Progress"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("ProgressBar1")), form.ProgressBar1);
    QCOMPARE(form.ProgressBar1->minimum(), 0);
    // The range is 0 to 8 under the labels 0% and 100%, so each step is one eighth: setBar(4)
    // shows half.
    QCOMPARE(form.ProgressBar1->maximum(), 8);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("0%"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("100%"));
}

void TestProgressWindow::showsCentredWithTitleAndBar()
{
    TestShell shell;
    ProgressWindow progress(shell.children, QStringLiteral("Sending Data to KLV-480"));
    progress.show(QStringLiteral("Sending Data to KLV-480"));

    const QList<QMdiSubWindow *> shown = ShownProgressWindows(shell);
    QCOMPARE(shown.size(), 1);
    QMdiSubWindow *window = shown.front();
    QCOMPARE(window->windowTitle(), QStringLiteral("Sending Data to KLV-480"));
    auto *form = qobject_cast<frmProgressBar *>(window->widget());
    QCOMPARE(form->ProgressBar1->value(), 0);

    // Placed where CenterChild puts it: placing it again moves nothing.
    const QPoint placed = window->pos();
    // The window must have been moved off the origin, and a second CenterChild must leave it where
    // it is. Together these show that show() already centred it.
    QVERIFY(placed != QPoint(0, 0));
    shell.children.CenterChild(*form);
    QCOMPARE(window->pos(), placed);

    progress.setBar(5);
    QCOMPARE(form->ProgressBar1->value(), 5);
}

void TestProgressWindow::steppedBarLooksPaintedWhole_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("inverted");
    // Fusion draws one filled stretch, Windows a row of blocks.
    for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QTest::addRow("%s, left to right", qPrintable(style)) << style << Qt::LeftToRight << false;
        QTest::addRow("%s, right to left", qPrintable(style)) << style << Qt::RightToLeft << false;
        QTest::addRow("%s, inverted", qPrintable(style)) << style << Qt::LeftToRight << true;
    }
}

// Each new value repaints only part of the bar, and values close together
// are repainted at once; what the screen shows must still come to be the bar
// at the last value, with no trace of the ones before.
void TestProgressWindow::steppedBarLooksPaintedWhole()
{
    QFETCH(QString, style);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, inverted);
    TestShell shell;
    shell.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.main));
    ProgressWindow progress(shell.children, QStringLiteral("Receiving Data from KLV-480"));
    progress.show(QStringLiteral("Receiving Data from KLV-480"));
    QProgressBar *bar = qobject_cast<frmProgressBar *>(ShownProgressWindows(shell).front()->widget())->ProgressBar1;
    // create returns null for an unknown style name, which the QVERIFY catches. Parenting the
    // style to the bar deletes it along with the bar.
    QStyle *drawnBy = QStyleFactory::create(style);
    QVERIFY(drawnBy);
    drawnBy->setParent(bar);
    bar->setStyle(drawnBy);
    bar->setLayoutDirection(direction);
    bar->setInvertedAppearance(inverted);
    // Lets the new style and direction take effect and paint before the first value, so the first
    // comparison is not against the old look.
    QCoreApplication::processEvents();

    // Values come quicker than the screen refreshes, as in a transfer, and
    // some a while apart; the last of each run is what the screen must show.
    const QList<QList<int>> runs{{1}, {2, 3}, {4}, {5, 6, 7}, {8}, {3}, {0}};
    for (const QList<int> &run : runs) {
        for (int value : run)
            progress.setBar(value);
        QCOMPARE(bar->value(), run.back());
        // Repainting is asynchronous, so the comparison is retried for up to 500 ms. The failure
        // message names the value expected on screen.
        QTRY_VERIFY2_WITH_TIMEOUT(BarOnScreen(*bar) == BarPaintedWhole(*bar),
                                  qPrintable(QStringLiteral("at %1").arg(run.back())), 500);
    }
}

void TestProgressWindow::closeIsHarmlessTwiceAndAfterTheUser()
{
    TestShell shell;
    ProgressWindow progress(shell.children, QStringLiteral("Sending Data to KLV-480"));
    // Closing before any show must do nothing.
    progress.close(); // never shown

    progress.show(QStringLiteral("Receiving Data from KLV-480"));
    progress.close();
    progress.close();
    QVERIFY(ShownProgressWindows(shell).isEmpty());

    progress.show(QStringLiteral("Receiving Data from KLV-480"));
    // Closing the subwindow directly, as the user would, bypasses ProgressWindow. After the wait
    // the subwindow is gone, and setBar and close must still run without touching it.
    ShownProgressWindows(shell).front()->close(); // the user closes it
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
    progress.setBar(3);
    progress.close();
}

void TestProgressWindow::otherWindowsClosingLeaveItOpen()
{
    TestShell shell;
    ProgressWindow progress(shell.children, QStringLiteral("Sending Data to KLV-480"));
    progress.show(QStringLiteral("Sending Data to KLV-480"));
    // An empty name is passed to CloseOtherForms, and the progress window must survive it.
    shell.children.CloseOtherForms(QString());
    QCOMPARE(ShownProgressWindows(shell).size(), 1);
}

void TestProgressWindow::goingOutOfScopeClosesIt()
{
    TestShell shell;
    {
        ProgressWindow progress(shell.children, QStringLiteral("Sending Data to KLV-480"));
        progress.show(QStringLiteral("Sending Data to KLV-480"));
    }
    // The destructor hides the window at once, but removing the subwindow from the area may be
    // deferred, hence the wait below.
    QVERIFY(ShownProgressWindows(shell).isEmpty());
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
}

void TestProgressWindow::builtButNeverShownLeavesNothing()
{
    TestShell shell;
    {
        ProgressWindow progress(shell.children, QStringLiteral("Sending Data to KLV-480"));
        // Only constructed, so no visible window exists, and destroying it must leave no subwindow
        // behind either.
        QVERIFY(ShownProgressWindows(shell).isEmpty());
    }
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
