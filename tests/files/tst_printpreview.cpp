/*
 * Compares the print preview command with the print report command, using TestShell's scripted
 * dialogs to stand in for the user. Each preview answer paints the preview's pages into PDF files,
 * whose words are compared page by page with what PrintReport writes. A StateAfter snapshot checks
 * that both commands leave the image, saved flag, help topic and open windows the same. Cancelling
 * and an unwritable file are covered too. init gives each test a fresh shell with a band 1 image
 * and a fresh folder.
 */
#include "ChildForm.h"
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "PdfPages.h"
#include "PrintPreview.h"
#include "PrintReport.h"
#include "SysDataFields.h"
#include "TestShell.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Does nothing on load; it only fills the Help window's place.
class StandInForm : public ChildForm
{
public:
    void load() override {}
};

// The words of each page, page by page.
QList<QStringList> PageTexts(const QString &pdf)
{
    QList<QStringList> pages;
    // Pages are numbered from 1.
    for (int page = 1; page <= PdfPageCount(pdf); ++page)
        pages << WordTexts(PdfWords(pdf, page));
    return pages;
}

void PrintTo(QPrinter &printer, const QString &pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
}

// The parts of the program a print command may change; the defaulted == lets QCOMPARE compare
// whole snapshots.
struct StateAfter
{
    ImageBytes image;
    bool dataSaved;
    QString helpTopic;
    QStringList openWindows;
    bool operator==(const StateAfter &) const = default;
};

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsThePagesPrintPrints_data();
    void showsThePagesPrintPrints();
    void cancelPrintsNothing();
    void printerFailureIsReported();

private:
    StateAfter state() const;
    void openEditorAndHelp();

    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintPreview::init()
{
    // A new shell per test, so windows and dialog scripts from one test cannot reach the next.
    m_shell = std::make_unique<TestShell>();
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPrintPreview::cleanup()
{
    m_shell.reset();
    m_dir.reset();
}

StateAfter TestPrintPreview::state() const
{
    QStringList open;
    // Only these five windows are checked, and they are listed in this order.
    for (const QString name : {"ChanData", "Help", "SysData", "Debug", "Com"}) {
        if (m_shell->children.window(name))
            open << name;
    }
    return {m_shell->pub.RadioImage, m_shell->pub.DataSaved, m_shell->pub.HelpTopic, open};
}

// Both commands start from an editor with the help window beside it.
void TestPrintPreview::openEditorAndHelp()
{
    ShowSysData(m_shell->context);
    m_shell->children.show(QStringLiteral("Help"), [] { return new StandInForm; });
    // A topic other than "~ABOUT", so the tests can see the commands reset it.
    m_shell->pub.HelpTopic = QStringLiteral("~CHAN NUM");
}

void TestPrintPreview::showsThePagesPrintPrints_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("dataSaved");
    QTest::newRow("band 1, 16 channels") << 1 << 16 << true;
    QTest::newRow("band 4, 3 channels, unsaved") << 4 << 3 << false;
}

// What the preview draws, and prints when the user prints from it, is what
// Print prints; and both leave the program in the same state.
void TestPrintPreview::showsThePagesPrintPrints()
{
    QFETCH(int, band);
    QFETCH(int, channels);
    QFETCH(bool, dataSaved);
    modPublics &pub = m_shell->pub;
    // The image is rebuilt for the row's band, and the band field set to match it, before the
    // channel count is applied.
    BuildDefaultImage(pub, band);
    pub.Band.FreqBand = static_cast<qint16>(band);
    ApplyChannelCount(pub.RadioImage, channels);
    pub.DataSaved = dataSaved;
    ScriptedDialogs &dialogs = m_shell->dialogs;

    const QString printed = m_dir->filePath(QStringLiteral("print.pdf"));
    // Returning true accepts the print dialog with the printer aimed at printed.
    dialogs.printerAnswer = [&](QPrinter &printer) {
        PrintTo(printer, printed);
        return true;
    };
    // Each command starts from the same windows and topic, so the two StateAfter snapshots can be
    // compared.
    openEditorAndHelp();
    PrintReport(m_shell->context);
    const StateAfter afterPrint = state();

    // The preview draws its pages once to show them and once more for the
    // printer the user then picks.
    const QString shown = m_dir->filePath(QStringLiteral("shown.pdf"));
    const QString previewPrinted = m_dir->filePath(QStringLiteral("preview-print.pdf"));
    // Returning true means the user printed from the preview; paintPages is called once per
    // printer handed to it.
    dialogs.previewAnswer = [&](QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) {
        QPrinter screen(QPrinter::HighResolution);
        PrintTo(screen, shown);
        paintPages(screen);
        PrintTo(printer, previewPrinted);
        paintPages(printer);
        return true;
    };
    // Forgets the print dialog shown by PrintReport, so shown holds only what PrintPreview asked.
    dialogs.clear();
    openEditorAndHelp();
    PrintPreview(m_shell->context);

    // The preview shows no print dialog of its own.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.constFirst().kind, ScriptedDialogs::Kind::Preview);
    const QList<QStringList> pages = PageTexts(printed);
    QVERIFY(!pages.isEmpty());
    // A first page from the system data editor, so the comparisons below cannot pass on two empty
    // files.
    QVERIFY(pages.constFirst().contains(QStringLiteral("Global")));
    QCOMPARE(PageTexts(shown), pages);
    QCOMPARE(PageTexts(previewPrinted), pages);
    QCOMPARE(state(), afterPrint);
    QCOMPARE(afterPrint.dataSaved, dataSaved);
    // The snapshot was taken after the preview too, so both commands end on "~ABOUT" with all five
    // windows closed, Help included.
    QCOMPARE(afterPrint.helpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(afterPrint.openWindows.isEmpty());
}

void TestPrintPreview::cancelPrintsNothing()
{
    const ImageBytes before = m_shell->pub.RadioImage;
    m_shell->pub.DataSaved = false;
    openEditorAndHelp();
    const QString target = m_dir->filePath(QStringLiteral("never.pdf"));
    const QString shown = m_dir->filePath(QStringLiteral("shown.pdf"));
    // The user looks at the pages and then cancels: the printer is aimed at target but never
    // painted.
    m_shell->dialogs.previewAnswer = [&](QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) {
        PrintTo(printer, target);
        QPrinter screen(QPrinter::HighResolution);
        PrintTo(screen, shown);
        paintPages(screen);
        return false;
    };

    PrintPreview(m_shell->context);

    // shown existing proves the pages were drawn; target missing proves nothing was printed.
    QVERIFY(QFileInfo::exists(shown));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(m_shell->dialogs.messages().isEmpty());
    // The image and the unsaved flag are untouched; only the topic is reset and the windows
    // closed.
    QCOMPARE(state(), (StateAfter{before, false, QStringLiteral("~ABOUT"), {}}));
}

void TestPrintPreview::printerFailureIsReported()
{
    // The folder does not exist, so the PDF file cannot be opened.
    const QString pdf = m_dir->filePath(QStringLiteral("no such folder/report.pdf"));
    m_shell->dialogs.previewAnswer = [&](QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) {
        PrintTo(printer, pdf);
        paintPages(printer);
        return true;
    };

    PrintPreview(m_shell->context);

    // One message, with the path in native form and the system's error text on its last line.
    QCOMPARE(m_shell->dialogs.messageTexts(),
             QStringList{QStringLiteral("The report could not be printed.\nThe file %1 could not be written.\n"
                                        "No such file or directory")
                             .arg(QDir::toNativeSeparators(pdf))});
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
