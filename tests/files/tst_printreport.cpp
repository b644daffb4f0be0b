/*
 * Tests PrintReport, which prints the system data editor and then the channel data editor to the
 * printer chosen in the scripted print dialog. The helpers turn the PDF into (page, word) pairs so
 * a test can find where a word first appears, take the words from there on, and count them. This
 * checks order, content and text size. Other tests show that the report prints from newly opened
 * windows, and cover cancelling, an unwritable path and a full disk. Each test starts from a fresh
 * shell with a band 1 image.
 */
#include "ChildForm.h"
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "FullFileSystem.h"
#include "PdfPages.h"
#include "PrintReport.h"
#include "SysDataFields.h"
#include "TestShell.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

class StandInForm : public ChildForm
{
public:
    void load() override {}
};

// The words of every page, the page number in front of each.
QList<QPair<int, PdfWord>> AllWords(const QString &pdf)
{
    QList<QPair<int, PdfWord>> words;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        for (const PdfWord &word : PdfWords(pdf, page))
            words.append({page, word});
    }
    return words;
}

// Where a word first appears: page, then top; none when it does not.
std::optional<QPair<int, qreal>> FirstPlace(const QList<QPair<int, PdfWord>> &words, const QString &text)
{
    // Words are searched in page order and, within a page, in the order PdfWords gives them.
    for (const auto &[page, word] : words) {
        if (word.text == text)
            return QPair<int, qreal>(page, word.box.top());
    }
    return std::nullopt;
}

// The words at or below a place.
QList<QPair<int, PdfWord>> WordsFrom(const QList<QPair<int, PdfWord>> &words, QPair<int, qreal> place)
{
    QList<QPair<int, PdfWord>> below;
    for (const auto &entry : words) {
        // QPair compares page first, then top, so (2, 10) >= (1, 500): any word on a later page
        // counts as below, and words level with place are kept.
        if (QPair<int, qreal>(entry.first, entry.second.box.top()) >= place)
            below.append(entry);
    }
    return below;
}

int Count(const QList<QPair<int, PdfWord>> &words, const QString &text)
{
    return static_cast<int>(std::count_if(words.cbegin(), words.cend(),
                                          [&](const auto &entry) { return entry.second.text == text; }));
}

} // namespace

class TestPrintReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsBothEditors_data();
    void printsBothEditors();
    void picturesComeFromFreshWindows();
    void cancelPrintsNothing();
    void printerFailureIsReported();
    void pdfOnFullDiskKeepsOldFile();

private:
    // Answers the printer dialog with a PDF file of that name.
    QString printToPdf(const QString &name);

    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintReport::init()
{
    m_shell = std::make_unique<TestShell>();
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPrintReport::cleanup()
{
    m_shell.reset();
    m_dir.reset();
}

QString TestPrintReport::printToPdf(const QString &name)
{
    const QString pdf = m_dir->filePath(name);
    // pdf is captured by value because the lambda outlives this call.
    m_shell->dialogs.printerAnswer = [pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    return pdf;
}

void TestPrintReport::printsBothEditors_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("dataSaved");
    // The rows cover one channel, a few, and sixteen, with one row starting from unsaved data.
    QTest::newRow("4 channels") << 4 << true;
    QTest::newRow("1 channel, unsaved data") << 1 << false;
    QTest::newRow("16 channels") << 16 << true;
}

void TestPrintReport::printsBothEditors()
{
    QFETCH(int, channels);
    QFETCH(bool, dataSaved);
    modPublics &pub = m_shell->pub;
    ApplyChannelCount(pub.RadioImage, channels);
    pub.DataSaved = dataSaved;
    // Printing must not change the image.
    const ImageBytes before = pub.RadioImage;
    const QString pdf = printToPdf(QStringLiteral("report.pdf"));

    PrintReport(m_shell->context);

    QVERIFY(m_shell->dialogs.messages().isEmpty());
    const QList<QPair<int, PdfWord>> words = AllWords(pdf);
    // The system data editor, with the image's name and band...
    const auto sysData = FirstPlace(words, QStringLiteral("Global"));
    QVERIFY(sysData);
    QVERIFY(FirstPlace(words, QStringLiteral("TORVALE")));
    QVERIFY(FirstPlace(words, QStringLiteral("150-174")));
    // ...then the channel data editor, one row for each channel in use.
    const auto chanData = FirstPlace(words, QStringLiteral("Squelch"));
    QVERIFY(chanData);
    // Page first, then top, so the system editor must come before the channel editor in the
    // report.
    QVERIFY(*sysData < *chanData);
    // From here on, words printed by the system editor no longer count.
    const QList<QPair<int, PdfWord>> channelPicture = WordsFrom(words, *chanData);
    // Each channel in use prints this frequency and "Carrier" once, so with 4 channels each
    // appears 4 times.
    QCOMPARE(Count(channelPicture, QStringLiteral("160.61000")), channels);
    QCOMPARE(Count(channelPicture, QStringLiteral("Carrier")), channels);
    // The last channel number appears once and the next not at all, so no unused rows are printed:
    // with 16 channels "16" once, "17" never.
    QCOMPARE(Count(channelPicture, QString::number(channels)), 1);
    QCOMPARE(Count(channelPicture, QString::number(channels + 1)), 0);
    // Text at the size it has on the screen, not a thumbnail.
    for (const auto &[page, word] : words)
        QVERIFY2(word.box.height() > 7, qPrintable(word.text));

    // Besides leaving the image and flag alone, the report resets the topic and closes the editors
    // it opened.
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(pub.DataSaved, dataSaved);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(SysDataWindowName));
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
}

void TestPrintReport::picturesComeFromFreshWindows()
{
    // A name typed but not taken over with OK is not part of the image.
    QWidget *open = ShowSysData(m_shell->context);
    // The name field is found by its object name.
    auto *name = open->findChild<QLineEdit *>(QStringLiteral("MB_File"));
    QVERIFY(name);
    // Only the widget changes; nothing is taken into the image.
    name->setText(QStringLiteral("TYPED"));
    const QString pdf = printToPdf(QStringLiteral("fresh.pdf"));

    PrintReport(m_shell->context);

    const QList<QPair<int, PdfWord>> words = AllWords(pdf);
    // The report shows the image's name and not the typed one, so it printed from a newly loaded
    // window, and the window open before is closed afterwards.
    QVERIFY(FirstPlace(words, QStringLiteral("TORVALE")));
    QVERIFY(!FirstPlace(words, QStringLiteral("TYPED")));
    QVERIFY(!m_shell->children.window(SysDataWindowName));
}

void TestPrintReport::cancelPrintsNothing()
{
    m_shell->children.show(QStringLiteral("Help"), [] { return new StandInForm; });
    m_shell->pub.HelpTopic = QStringLiteral("~CHAN NUM");
    bool asked = false;
    // The file name is set and then the dialog is cancelled, so a file would only appear if the
    // report printed anyway.
    m_shell->dialogs.printerAnswer = [&](QPrinter &printer) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir->filePath(QStringLiteral("cancelled.pdf")));
        return false;
    };

    PrintReport(m_shell->context);

    // Shows the print dialog was asked at all.
    QVERIFY(asked);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("cancelled.pdf"))));
    QVERIFY(m_shell->dialogs.messages().isEmpty());
    // Even when cancelled, the report closes Help and resets the topic.
    QVERIFY(!m_shell->children.window(QStringLiteral("Help")));
    QVERIFY(!m_shell->children.window(SysDataWindowName));
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestPrintReport::printerFailureIsReported()
{
    // The folder does not exist, so opening the file fails.
    const QString pdf = printToPdf(QStringLiteral("no such folder/report.pdf"));
    m_shell->pub.HelpTopic = QStringLiteral("~CHAN NUM");

    PrintReport(m_shell->context);

    const QList<MessageBoxRequest> shown = m_shell->dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.constFirst().text,
             QStringLiteral("The report could not be printed.\nThe file %1 could not be written.\n"
                            "No such file or directory")
                 .arg(QDir::toNativeSeparators(pdf)));
    QCOMPARE(shown.constFirst().icon, MsgIcon::Critical);
    QVERIFY(!m_shell->children.window(SysDataWindowName));
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestPrintReport::pdfOnFullDiskKeepsOldFile()
{
    // stick is the folder on the full file system; the old report is written and closed before
    // fill is called.
    MOUNT_FULL_FILE_SYSTEM(stick);
    const QString pdf = stick.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last week's report");
    }
    stick.fill();
    m_shell->dialogs.printerAnswer = [pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    const ImageBytes image = m_shell->pub.RadioImage;
    m_shell->pub.DataSaved = false;

    PrintReport(m_shell->context);

    const QList<MessageBoxRequest> shown = m_shell->dialogs.messages();
    QCOMPARE(shown.size(), 1);
    // The message carries the system's text for a full disk.
    QCOMPARE(shown.constFirst().text,
             QStringLiteral("The report could not be printed.\nThe file %1 could not be written.\n"
                            "No space left on device")
                 .arg(QDir::toNativeSeparators(pdf)));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The failed print leaves the previous contents as they were.
    QCOMPARE(old.readAll(), QByteArray("last week's report"));
    QVERIFY(m_shell->pub.RadioImage == image);
    // The unsaved flag stays false; printing does not count as saving.
    QCOMPARE(m_shell->pub.DataSaved, false);
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
