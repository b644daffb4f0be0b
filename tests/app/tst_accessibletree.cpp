/*
 * Checks the program's windows through Qt's accessibility interfaces, as a screen reader would
 * read them. Each test builds a fresh EveryWindow and opens the windows it needs. CollectFocusable
 * walks the accessible tree of a window and gathers the focusable controls that are not invisible.
 * The tests then require that each control has a unique, non-empty name, and that channel rows are
 * named after their channel. They also check that lists report the entry they show as text and
 * that the progress bar reports its value. Values that were refused or are off the list must be
 * described with what the control allows.
 */
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "EveryWindow.h"
#include "TestSettings.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// One focusable control as the tests see it: the widget's class and object name plus its
// accessible name and description.
struct Control
{
    QString className;
    QString objectName;
    QString name;
    QString description;
};

// The controls shown that take the focus, as the accessibility bus shows them.
void CollectFocusable(QAccessibleInterface *node, QList<Control> &found)
{
    // A child may have no interface, so null ends that branch quietly.
    if (!node)
        return;
    // Only nodes backed by a QObject are kept, since the class and object names come from it.
    if (node->state().focusable && !node->state().invisible && node->object()) {
        found.append({QString::fromLatin1(node->object()->metaObject()->className()), node->object()->objectName(),
                      node->text(QAccessible::Name),
                      node->text(QAccessible::Description)});
    }
    for (int i = 0; i < node->childCount(); ++i)
        CollectFocusable(node->child(i), found);
}

QList<Control> FocusableControls(QWidget *window)
{
    QList<Control> found;
    CollectFocusable(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Read through the accessibility interfaces, as a screen reader reads them.
class TestAccessibleTree : public QObject
{
    Q_OBJECT

private slots:
    // Temporary settings keep the tests from reading or writing the user's settings.
    void initTestCase() { UseTemporarySettings(); }

    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void channelRowsAreNamedByChannel();
    void everyListGivesTheEntryItShows_data();
    void everyListGivesTheEntryItShows();
    void progressValueIsReadable();
    void refusedAndOffListValuesSayWhatIsAllowed();
};

// One row for each window name, so each window passes or fails on its own.
void TestAccessibleTree::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : EveryWindow::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestAccessibleTree::everyFocusableControlIsNamed()
{
    QFETCH(QString, window);
    EveryWindow windows;
    QWidget *shown = windows.open(window);
    QVERIFY(shown);

    const QList<Control> controls = FocusableControls(shown);
    QStringList names;
    for (const Control &control : controls) {
        // A blank name fails with the control's object and class names, so the control can be
        // found.
        QVERIFY2(!control.name.trimmed().isEmpty(), qPrintable(control.objectName + u' ' + control.className));
        // Names must also be unique within the window, so two controls cannot be told apart only
        // by position.
        QVERIFY2(!names.contains(control.name), qPrintable(control.name));
        names << control.name;
    }
}

void TestAccessibleTree::channelRowsAreNamedByChannel()
{
    EveryWindow windows;
    const QList<Control> controls = FocusableControls(windows.open(QStringLiteral("ChanData")));
    // Matches row controls such as "cmbCode(5)"; the second group is the row's index, counted from
    // 0.
    static const QRegularExpression rowControl(QStringLiteral("^(mbChan|chkOffset|cmbSquelch|cmbCode)\\((\\d+)\\)$"));
    QHash<QString, QString> byObject;
    int rowControls = 0;
    for (const Control &control : controls) {
        byObject.insert(control.objectName, control.name);
        const QRegularExpressionMatch match = rowControl.match(control.objectName);
        if (!match.hasMatch())
            continue;
        ++rowControls;
        // Index 2 must be named "Channel 3 ...", one higher, so the index is shifted by one.
        const QString channel = QStringLiteral("Channel %1 ").arg(match.captured(2).toInt() + 1);
        QVERIFY2(control.name.startsWith(channel), qPrintable(control.name));
    }
    // 16 rows, each with four controls.
    QCOMPARE(rowControls, 16 * 4);
    QCOMPARE(byObject.value(QStringLiteral("mbChan(2)")), QStringLiteral("Channel 3 receive frequency"));
    QCOMPARE(byObject.value(QStringLiteral("chkOffset(2)")), QStringLiteral("Channel 3 6.25 kHz offset"));
    QCOMPARE(byObject.value(QStringLiteral("cmbSquelch(2)")), QStringLiteral("Channel 3 squelch type"));
    QCOMPARE(byObject.value(QStringLiteral("cmbCode(2)")), QStringLiteral("Channel 3 code"));
}

void TestAccessibleTree::everyListGivesTheEntryItShows_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"SysData", "ChanData", "Com"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// As read-only text, which is what reaches a screen reader on Linux: Qt's
// bridge there passes on no value of a list.
void TestAccessibleTree::everyListGivesTheEntryItShows()
{
    QFETCH(QString, window);
    EveryWindow windows;
    // 99 is not on the scan-speed list, so SysData shows a list with no current entry and its
    // placeholder is checked instead.
    windows.fixture.pub.RadioImage[ImageOffset::ScanSpeed] = 99; // off its list
    const QList<QComboBox *> lists = windows.open(window)->findChildren<QComboBox *>();
    QVERIFY(!lists.isEmpty());
    for (QComboBox *list : lists) {
        QAccessibleTextInterface *text = Accessible(list)->textInterface();
        QVERIFY2(text, qPrintable(list->objectName()));
        // With no current entry, the placeholder text is what the user sees.
        const QString shown = list->currentIndex() >= 0 ? list->currentText() : list->placeholderText();
        QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(list->objectName()));
        // The whole text, from character 0 to the count, must equal what is shown, without
        // surrounding spaces.
        QCOMPARE(text->text(0, text->characterCount()), shown.trimmed());
        QCOMPARE(Accessible(list)->text(QAccessible::Value), shown.trimmed());
    }
}

void TestAccessibleTree::progressValueIsReadable()
{
    EveryWindow windows;
    QWidget *window = windows.open(QStringLiteral("Progress"));
    auto *bar = window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    QAccessibleInterface *node = Accessible(bar);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Transfer progress"));
    QVERIFY(node->valueInterface());
    // Checks the value the window's open set, with the 0 to 8 range of the transfer bar.
    QCOMPARE(node->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(node->valueInterface()->maximumValue().toInt(), 8);
    QCOMPARE(node->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("3"));
}

// A value that a range refused, or that has no entry, is described with
// what the control allows.
void TestAccessibleTree::refusedAndOffListValuesSayWhatIsAllowed()
{
    EveryWindow windows;
    modPublics &pub = windows.fixture.pub;
    pub.RadioImage[ImageOffset::ScanSpeed] = 99;
    QWidget *sysData = windows.open(QStringLiteral("SysData"));
    auto *scanSpeed = sysData->findChild<QComboBox *>(QStringLiteral("cmbScanSpeed"));
    // The stored 99 is described as 990mS, ten times its value, next to the range the list allows.
    QCOMPARE(Accessible(scanSpeed)->text(QAccessible::Description),
             QStringLiteral("The stored value 990mS is not on the list. Allowed: 50mS to 200mS."));
    // Choosing an entry on the list clears the description.
    scanSpeed->setCurrentIndex(2);
    QVERIFY(Accessible(scanSpeed)->text(QAccessible::Description).isEmpty());

    QWidget *chanData = windows.open(QStringLiteral("ChanData"));
    auto *box = chanData->findChild<QLineEdit *>(QStringLiteral("mbChan(0)"));
    const QString allowed = QStringLiteral("Allowed: 150 to 174 MHz, in steps of 5 kHz.");
    QCOMPARE(Accessible(box)->text(QAccessible::Description), allowed);
    box->setFocus();
    box->selectAll();
    // 140 lies below the 150 to 174 MHz band, so after Tab the box keeps showing it, but it is not
    // stored.
    QTest::keyClicks(box, QStringLiteral("140"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(Accessible(box)->text(QAccessible::Description),
             QStringLiteral("The value shown lies outside the band and is not stored. ") + allowed);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("155"));
    // Typing a value inside the band brings the description back to the plain range, without
    // leaving the box.
    QCOMPARE(Accessible(box)->text(QAccessible::Description), allowed);
}

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
