#include "ChannelClipboardCommands.h"
#include "ChannelCsvColumns.h"
#include "ChannelCsvCommands.h"
#include "ChannelCsvExport.h"
#include "ChannelRecord.h"
#include "DefaultImage.h"
#include "FileCommandKit.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "XvfbDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Three channels as the exchange's columns hold them: a frequency off the
// step, a tone on the 6.25 kHz step, an inverted DCS code.
const QStringList Rows{
    QStringLiteral("1|Base|151.003700||0.000000||88.5|88.5|023|NN|FM|5.00||"),
    QStringLiteral("2|Ops|150.006250||0.000000|TSQL|88.5|100.0|023|NN|FM|6.25||"),
    QStringLiteral("3|North|152.500000||0.000000|DTCS|88.5|88.5|251|NR|FM|5.00||"),
};

QString Joined(const QStringList &lines, QChar separator, const QString &lineEnd)
{
    QString text;
    for (QString line : lines)
        text += line.replace(u'|', separator) + lineEnd;
    return text;
}

// Runs a program to its end while the event loop runs, so that this process
// can answer it when it asks for the clipboard.
QByteArray RunToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(program, arguments);
    if (!finished.wait(10000))
        process.kill();
    return process.readAllStandardOutput();
}

QString g_noDisplay;

} // namespace

// The desktop's own clipboard, between this program and another one (xclip
// standing in for a spreadsheet), on a display of the test's own.
class TestRealClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spreadsheetBlockPastesAsItsRowsImport();
    void copiedChannelsReachOtherPrograms();

private:
    std::unique_ptr<TestShell> m_shell;
    QString m_xclip;
    QProcess m_offering; // xclip holding a block on the clipboard
};

void TestRealClipboard::initTestCase()
{
    if (!g_noDisplay.isEmpty())
        QSKIP(qPrintable(g_noDisplay));
    m_xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (m_xclip.isEmpty())
        QSKIP("xclip is not installed (Debian package xclip; scripts/install-deps.sh)");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    UseTemporarySettings();
}

void TestRealClipboard::init()
{
    m_shell = std::make_unique<TestShell>();
    QVERIFY(QTest::qWaitForWindowExposed(&m_shell->main));
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    ImageBytes &image = m_shell->pub.RadioImage;
    image[ImageOffset::ChannelCount] = 3;
    for (int channel = 3; channel < ChannelTotal; ++channel)
        image[ChannelRecordOffset(channel) + 2] = 0x00;
}

void TestRealClipboard::cleanup()
{
    m_shell.reset();
    if (m_offering.state() != QProcess::NotRunning) {
        m_offering.kill();
        m_offering.waitForFinished();
    }
}

// A spreadsheet's rows, without a header line, from another program: the
// same image as importing the same rows from a file.
void TestRealClipboard::spreadsheetBlockPastesAsItsRowsImport()
{
    modPublics &pub = m_shell->pub;
    const ImageBytes start = pub.RadioImage;
    QTemporaryDir dir;
    const DataFileFolders folders = MakeFolders(dir);
    const QString list = dir.filePath(QStringLiteral("plan.csv"));
    WriteBytes(list, Joined(QStringList{CsvColumn::Exported.join(u'|')} + Rows, u',', QStringLiteral("\r\n")).toUtf8());
    m_shell->dialogs.fileAnswers = {list};
    ImportChannels(m_shell->context, folders);
    const ImageBytes imported = pub.RadioImage;
    QVERIFY(imported != start);

    pub.RadioImage = start;
    const QString block = Joined(Rows, u'\t', QStringLiteral("\n"));
    // -quiet keeps xclip in the foreground, offering the block until
    // another program takes the clipboard.
    m_offering.start(m_xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    m_offering.write(block.toUtf8());
    m_offering.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), block, 10000);

    PasteChannels(m_shell->context);

    QCOMPARE(m_shell->dialogs.shown.constLast().report.title, QStringLiteral("Paste Channels"));
    QVERIFY(pub.RadioImage == imported);
}

// Another program reads the copied channels as a channel list (text/csv)
// and as tab-separated text.
void TestRealClipboard::copiedChannelsReachOtherPrograms()
{
    const modPublics &pub = m_shell->pub;
    CopyChannels(m_shell->context);

    const QStringList clipboard{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    const QByteArray targets = RunToEnd(m_xclip, clipboard + QStringList{"-t", "TARGETS"});
    QVERIFY2(targets.split('\n').contains("text/csv"), targets.constData());
    QCOMPARE(RunToEnd(m_xclip, clipboard + QStringList{"-t", "text/csv"}), ExportChannelsCsv(pub.RadioImage, pub.Band));
    const QByteArray text = RunToEnd(m_xclip, clipboard);
    QCOMPARE(text.left(text.indexOf('\n')), CsvColumn::Exported.join(u'\t').toUtf8());
    QCOMPARE(text.count('\n'), 4);
    QVERIFY(text.contains("\n3\t\t160.610000\t\t0.000000\t\t88.5\t88.5\t023\tNN\tFM\t5.00\t\t\n"));
}

int main(int argc, char *argv[])
{
    const XvfbDisplay display;
    g_noDisplay = display.whyNot();
    QApplication app(argc, argv);
    TestRealClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realclipboard.moc"
