/*
 * Tests PrintWindows, which opens each ReportWindow in its list in turn and prints it to a
 * printer. Each ReportWindow pairs a name with a function that shows a LinesForm in the shell's
 * child windows, and nothing opens until PrintWindows calls it. Each LinesForm counts its loads in
 * the test's m_loads. The checks cover order, text printed at screen size, a tall window shrunk
 * onto a page of its own, and a printer that cannot start, where no window opens at all.
 */
#include "ChildForm.h"
#include "PdfPages.h"
#include "PrintWindows.h"
#include "TestShell.h"

#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window of a few lines of 9-point text; counts its loads.
class LinesForm : public ChildForm
{
public:
    // m_loads refers to a counter owned by the test, so a form must not outlive the test object.
    LinesForm(const QStringList &lines, int &loads) : m_loads(loads)
    {
        auto *layout = new QVBoxLayout(this);
        for (const QString &line : lines) {
            auto *label = new QLabel(line);
            QFont font = label->font();
            font.setPointSize(9);
            label->setFont(font);
            layout->addWidget(label);
        }
    }
    void load() override { ++m_loads; }

private:
    int &m_loads;
};

} // namespace

class TestPrintWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printsEachWindowAsTextInOrder();
    void tallWindowIsShrunkOntoItsOwnPage();
    void printerThatCannotStartOpensNoWindow();

private:
    // shell is captured by reference and must outlive the PrintWindows call that runs the opener.
    ReportWindow window(TestShell &shell, const QString &name, const QStringList &lines)
    {
        return {name, [this, &shell, name, lines] {
                    return shell.children.show(name, [this, lines] { return new LinesForm(lines, m_loads); });
                }};
    }

    QTemporaryDir m_dir;
    int m_loads = 0;
};

void TestPrintWindows::init()
{
    // The test object lives through every test function, so the count is reset before each one.
    m_loads = 0;
}

void TestPrintWindows::printsEachWindowAsTextInOrder()
{
    TestShell shell;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("two.pdf"));
    printer.setOutputFileName(pdf);

    QVERIFY(PrintWindows(shell.children, printer,
                         {window(shell, QStringLiteral("SysData"), {QStringLiteral("FIRST WINDOW")}),
                          window(shell, QStringLiteral("ChanData"), {QStringLiteral("SECOND WINDOW")})}));

    // Each window was loaded exactly once.
    QCOMPARE(m_loads, 2);
    // PrintWindows closes the windows it opened.
    QVERIFY(!shell.children.window(QStringLiteral("SysData")));
    QVERIFY(!shell.children.window(QStringLiteral("ChanData")));
    // Two short windows share one page.
    QCOMPARE(PdfPageCount(pdf), 1);
    const QList<PdfWord> words = PdfWords(pdf, 1);
    QCOMPARE(WordTexts(words), QStringList({"FIRST", "WINDOW", "SECOND", "WINDOW"}));
    // The first window's word lies wholly above the second's, so the windows are stacked down the
    // page in list order.
    QVERIFY(words.at(0).box.bottom() < words.at(2).box.top());
    // 9-point text prints at about 9 points, as on the screen.
    for (const PdfWord &word : words)
        QVERIFY2(word.box.height() > 8 && word.box.height() < 14, qPrintable(QString::number(word.box.height())));
}

void TestPrintWindows::tallWindowIsShrunkOntoItsOwnPage()
{
    TestShell shell;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("tall.pdf"));
    printer.setOutputFileName(pdf);
    QStringList manyLines;
    // 120 lines of 9-point text do not fit on one page at screen size.
    for (int i = 1; i <= 120; ++i)
        manyLines << QStringLiteral("LINE%1").arg(i);

    QVERIFY(PrintWindows(shell.children, printer,
                         {window(shell, QStringLiteral("SysData"), {QStringLiteral("SHORT")}),
                          window(shell, QStringLiteral("ChanData"), manyLines)}));

    QCOMPARE(PdfPageCount(pdf), 2);
    QCOMPARE(WordTexts(PdfWords(pdf, 1)), QStringList{QStringLiteral("SHORT")});
    const QList<PdfWord> tall = PdfWords(pdf, 2);
    QCOMPARE(WordTexts(tall), manyLines);
    const QRectF page = printer.pageLayout().fullRectPoints();
    // The window starts a new page instead of following SHORT, and its last line still lies inside
    // the page, so it was shrunk rather than cut.
    QVERIFY(tall.constLast().box.bottom() < page.height());
}

void TestPrintWindows::printerThatCannotStartOpensNoWindow()
{
    TestShell shell;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("no such folder/report.pdf")));

    // A file in a missing folder makes QPainter::begin fail, and the warning it prints is
    // expected.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!PrintWindows(shell.children, printer, {window(shell, QStringLiteral("SysData"), {QStringLiteral("X")})}));
    // No window was loaded, so the printer is started before any window opens.
    QCOMPARE(m_loads, 0);
}

QTEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
