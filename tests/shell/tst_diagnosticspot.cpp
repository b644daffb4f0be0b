/*
 * Tests the hidden spot on the main toolbar that opens the debug window. It covers the predicate
 * over button code, shift code and twip coordinates, the conversions from Qt buttons and modifiers
 * to those codes, and real presses on a shown main window. The codes use 1, 2 and 4 for left,
 * right and middle, and for Shift, Ctrl and Alt. The rows show the spot opens only for the left
 * button with Alt alone, strictly inside its bounds. The toolbar tests convert twips to pixels
 * with the toolbar's own TwipsPerPixel, so their pixel points follow the screen scale.
 */
#include "DiagnosticSpot.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"
#include "Twips.h"
#include "frmDebug.h"

#include <QTest>
#include <QToolBar>
#include <QtMath>

class TestDiagnosticSpot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }

    void spot_data();
    void spot();
    void buttonCodes_data();
    void buttonCodes();
    void shiftCodes_data();
    void shiftCodes();

    void spotLiesOnTheDownloadButton();
    void pressOnTheToolbar_data();
    void pressOnTheToolbar();
};

void TestDiagnosticSpot::spot_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("opens");
    // The bounds are strict: x must lie between 2478 and 2780, and y between 29 and 331,
    // exclusive. So 2478.01 opens and 2478 does not.
    QTest::newRow("left bound itself") << 1 << 4 << 2478.0 << 30.0 << false;
    QTest::newRow("one twip right of the left bound") << 1 << 4 << 2479.0 << 30.0 << true;
    QTest::newRow("just inside the left bound") << 1 << 4 << 2478.01 << 100.0 << true;
    QTest::newRow("one twip left of the right bound") << 1 << 4 << 2779.0 << 100.0 << true;
    QTest::newRow("right bound itself") << 1 << 4 << 2780.0 << 100.0 << false;
    QTest::newRow("top bound itself") << 1 << 4 << 2600.0 << 29.0 << false;
    QTest::newRow("one twip below the top bound") << 1 << 4 << 2600.0 << 30.0 << true;
    QTest::newRow("one twip above the bottom bound") << 1 << 4 << 2600.0 << 330.0 << true;
    QTest::newRow("bottom bound itself") << 1 << 4 << 2600.0 << 331.0 << false;
    // The shift code must be exactly 4. Zero, Ctrl (2), Ctrl+Alt (6) and Shift+Alt (5) all fail.
    QTest::newRow("no modifier") << 1 << 0 << 2600.0 << 100.0 << false;
    QTest::newRow("Ctrl+Alt") << 1 << 6 << 2600.0 << 100.0 << false;
    QTest::newRow("Shift+Alt") << 1 << 5 << 2600.0 << 100.0 << false;
    QTest::newRow("Ctrl alone") << 1 << 2 << 2600.0 << 100.0 << false;
    // The button code must be exactly 1, so 3 (left and right) fails even though it includes left.
    QTest::newRow("right button") << 2 << 4 << 2600.0 << 100.0 << false;
    QTest::newRow("middle button") << 4 << 4 << 2600.0 << 100.0 << false;
    QTest::newRow("left and right together") << 3 << 4 << 2600.0 << 100.0 << false;
}

void TestDiagnosticSpot::spot()
{
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, opens);
    QCOMPARE(IsDiagnosticSpot(button, shift, x, y), opens);
}

void TestDiagnosticSpot::buttonCodes_data()
{
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<int>("code");
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << 1;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << 2;
    QTest::newRow("middle") << Qt::MouseButtons(Qt::MiddleButton) << 4;
    QTest::newRow("left and right") << (Qt::LeftButton | Qt::RightButton) << 3;
    // Buttons other than left, right and middle add nothing, so left with a side button stays 1.
    QTest::newRow("left and a side button") << (Qt::LeftButton | Qt::BackButton) << 1;
}

void TestDiagnosticSpot::buttonCodes()
{
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(int, code);
    QCOMPARE(MouseButtonCode(buttons), code);
}

void TestDiagnosticSpot::shiftCodes_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << 6;
    // The keypad flag is dropped, leaving Alt's 4.
    QTest::newRow("Alt with keypad flag") << (Qt::AltModifier | Qt::KeypadModifier) << 4;
}

void TestDiagnosticSpot::shiftCodes()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QCOMPARE(ShiftKeyCode(modifiers), code);
}

// Across its width the spot lies on the "Download" button, as it always has.
void TestDiagnosticSpot::spotLiesOnTheDownloadButton()
{
    MainWindowFixture f;
    f.main.show();
    QToolBar *toolbar = f.toolbar();
    // 180 twips is the middle of the spot's 30–330 vertical range, converted with the toolbar's
    // scale.
    const int middle = qRound(180.0 / TwipsPerPixel(toolbar));
    for (const double x : {2479.0, 2629.0, 2779.0}) {
        // Flooring picks the pixel that contains each twip. The values 2479, 2629 and 2779 are the
        // spot's left edge, centre and right edge.
        const QPoint at(qFloor(x / TwipsPerPixel(toolbar)), middle);
        QWidget *under = toolbar->childAt(at);
        QVERIFY(under);
        QCOMPARE(under->objectName(), QStringLiteral("Download"));
    }
}

void TestDiagnosticSpot::pressOnTheToolbar_data()
{
    QTest::addColumn<double>("xTwips");
    QTest::addColumn<double>("yTwips");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    const Qt::KeyboardModifiers alt(Qt::AltModifier);
    QTest::newRow("inside with Alt") << 2490.0 << 30.0 << Qt::LeftButton << alt << true;
    QTest::newRow("centre with Alt") << 2630.0 << 180.0 << Qt::LeftButton << alt << true;
    // 2460 lies left of the 2478 bound and 2790 lies right of 2780, so neither opens.
    QTest::newRow("left of the spot") << 2460.0 << 180.0 << Qt::LeftButton << alt << false;
    QTest::newRow("right of the spot") << 2790.0 << 180.0 << Qt::LeftButton << alt << false;
    // 15 twips lies above the 29-twip top bound.
    QTest::newRow("above the spot") << 2630.0 << 15.0 << Qt::LeftButton << alt << false;
    QTest::newRow("Ctrl+Alt") << 2630.0 << 180.0 << Qt::LeftButton << (Qt::ControlModifier | Qt::AltModifier)
                              << false;
    QTest::newRow("right button") << 2630.0 << 180.0 << Qt::RightButton << alt << false;
    QTest::newRow("no Alt") << 2630.0 << 180.0 << Qt::LeftButton << Qt::KeyboardModifiers() << false;
}

void TestDiagnosticSpot::pressOnTheToolbar()
{
    QFETCH(double, xTwips);
    QFETCH(double, yTwips);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    MainWindowFixture f;
    f.main.show();
    // The window must be exposed so that childAt finds the laid-out buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    QToolBar *toolbar = f.toolbar();
    const QPoint at(qRound(xTwips / TwipsPerPixel(toolbar)), qRound(yTwips / TwipsPerPixel(toolbar)));
    // Presses the widget under the point, or the toolbar itself where there is none, with the
    // point mapped into that widget's coordinates.
    QWidget *target = toolbar->childAt(at) ? toolbar->childAt(at) : toolbar;

    QTest::mousePress(target, button, modifiers, target->mapFrom(toolbar, at));
    QTest::mouseRelease(target, button, modifiers, target->mapFrom(toolbar, at));

    // The debug window counts as open when the registry holds a window under frmDebug::Name.
    QCOMPARE(f.main.childWindows().window(frmDebug::Name) != nullptr, opens);
    // Even though the press lands on a toolbar button, no recorded command may run when the spot
    // opens the debug window.
    if (opens)
        QVERIFY2(f.ran.isEmpty(), "the button under the spot does not run");
}

QTEST_MAIN(TestDiagnosticSpot)
#include "tst_diagnosticspot.moc"
