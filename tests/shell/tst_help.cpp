/*
 * Tests the help reader at three levels: HelpFileLines splitting raw bytes into lines, HelpSection
 * picking the lines under a topic key from an open device, and the frmHelp window that lists the
 * section named by shell.pub.HelpTopic. The first two levels run on an in-memory sample file. The
 * window tests open that sample through a TestShell's child-window manager. The last two tests
 * check the help file the build puts beside the program against the fixed list of topic keys.
 */
#include "HelpFile.h"
#include "HelpSection.h"
#include "TestShell.h"
#include "frmHelp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Each section_data row relies on one feature of this sample: text before the first topic, a topic
// line with trailing words, a topic with no lines, a lower-case key, a repeated ~ABOUT, and a last
// line with no line end.
const QByteArray SampleFile = "Lines before the first topic are never shown.\r\n"
                              "~ABOUT\r\n"
                              "about\r\n"
                              "~CHAN NUM\r\n"
                              "first line\r\n"
                              "\r\n"
                              "  third line, indented\r\n"
                              "~BAND and more text on the topic line\r\n"
                              "band text\r\n"
                              "~EMPTY\r\n"
                              "~band\r\n"
                              "lower-case section\r\n"
                              "~ABOUT\r\n"
                              "a second ABOUT section\r\n"
                              "~LAST\r\n"
                              "last one\r\n"
                              "last two";

// The sample help text, open for reading as the program keeps its help file.
struct SampleHelpFile
{
    // contents is declared before file, so it is already built when the buffer takes its address;
    // opening in the constructor hands every test a device positioned at the start.
    SampleHelpFile() { file.open(QIODevice::ReadOnly); }

    QByteArray contents = SampleFile;
    QBuffer file{&contents};
};

// Gathers the item texts in row order so a whole list can be compared in one QCOMPARE.
QStringList ItemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// One test needs a real section for each key, and the other rejects any ~ line that is not exactly
// one of these, so a new topic must be added here.
const QStringList TopicKeys = {"~ABOUT",     "~LOAD FILE",  "~SAVE FILE",    "~FILE NAME",   "~CHAN NUM",
                               "~BAND",      "~SCAN SPEED", "~TONE TIME",    "~DCS TIME",    "~OFFSET",
                               "~CHANNEL DATA", "~SQUELCH TYPE", "~SQUELCH CODE"};

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void section_data();
    void section();

    void windowShowsTheSectionOfTheTopic();
    void helpTwiceKeepsTheFirstText();
    void keyWithoutSectionShowsAnEmptyList();
    void closeButtonClosesTheWindow();

    void shippedFileHasASectionForEveryTopic_data();
    void shippedFileHasASectionForEveryTopic();
    void shippedFileIsCrLfTextThatFitsTheWindow();

private:
    // A second call while the window is open returns the same window, which
    // helpTwiceKeepsTheFirstText checks; the cast holds because every factory for this name in
    // this file builds a frmHelp.
    static frmHelp *showHelp(TestShell &shell, QBuffer &file)
    {
        return static_cast<frmHelp *>(
            shell.children.show(frmHelp::Name, [&] { return new frmHelp(shell.context, file); }));
    }
};

void TestHelp::lines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("lines");
    // CR LF, a lone CR and a lone LF each end a line, and an unterminated last line still counts;
    // LF followed by CR is two ends, so "a\n\rb" gives "a", "", "b"; empty input gives no lines,
    // but one CR LF gives one empty line.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("last line without an end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\r\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    // Byte 0xE9 must come out as U+00E9, so bytes are decoded one to one as in Latin-1, not as
    // UTF-8.
    QTest::newRow("8-bit characters") << QByteArray("caf\xe9\r\n") << QStringList{QStringLiteral("caf\u00e9")};
}

void TestHelp::lines()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, lines);
    QCOMPARE(HelpFileLines(contents), lines);
}

void TestHelp::section_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("section");
    // The key matches the start of a topic line, so "~CHAN" finds "~CHAN NUM", but "~CHAN NUMBER"
    // finds nothing; matching is case-sensitive, the first match in file order wins, and an
    // unknown key gives an empty list.
    QTest::newRow("lines up to the next topic, empty ones too")
        << "~CHAN NUM" << QStringList{"first line", "", "  third line, indented"};
    QTest::newRow("topic line with more text after the key") << "~BAND" << QStringList{"band text"};
    QTest::newRow("key matches the first characters only") << "~CHAN" << QStringList{"first line", "", "  third line, indented"};
    QTest::newRow("section followed at once by a topic") << "~EMPTY" << QStringList{};
    QTest::newRow("case counts") << "~band" << QStringList{"lower-case section"};
    QTest::newRow("first section in file order wins") << "~ABOUT" << QStringList{"about"};
    QTest::newRow("last section runs to the end of the file") << "~LAST" << QStringList{"last one", "last two"};
    QTest::newRow("key with no section") << "~SCAN SPEED" << QStringList{};
    QTest::newRow("topic line longer than the key does not match") << "~CHAN NUMBER" << QStringList{};
}

void TestHelp::section()
{
    QFETCH(QString, key);
    QFETCH(QStringList, section);
    SampleHelpFile sample;
    QBuffer &file = sample.file;
    file.readLine(); // wherever the file stands, the section is read from its start
    QCOMPARE(HelpSection(file, key), section);
    // The first call has moved the read position, so an equal second result shows that a lookup
    // does not depend on where the previous one stopped.
    QCOMPARE(HelpSection(file, key), section);
}

void TestHelp::windowShowsTheSectionOfTheTopic()
{
    TestShell shell;
    SampleHelpFile sample;
    QBuffer &file = sample.file;
    shell.pub.HelpTopic = QStringLiteral("~CHAN NUM");

    frmHelp *help = showHelp(shell, file);

    // The title ends with the key minus its leading ~.
    QCOMPARE(shell.children.subWindowOf(*help)->windowTitle(), QStringLiteral("KLV-480 Help:   CHAN NUM"));
    auto *list = help->findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    QCOMPARE(ItemTexts(*list), (QStringList{"first line", "", "  third line, indented"}));
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    QCOMPARE(shell.pub.HelpTopic, QStringLiteral("~CHAN NUM"));
}

void TestHelp::helpTwiceKeepsTheFirstText()
{
    TestShell shell;
    SampleHelpFile sample;
    QBuffer &file = sample.file;
    shell.pub.HelpTopic = QStringLiteral("~BAND");
    frmHelp *first = showHelp(shell, file);

    shell.pub.HelpTopic = QStringLiteral("~LAST");
    // Showing help again after HelpTopic changes returns the open window, which keeps the first
    // topic's title and text.
    QCOMPARE(showHelp(shell, file), first);

    QCOMPARE(shell.children.subWindowOf(*first)->windowTitle(), QStringLiteral("KLV-480 Help:   BAND"));
    QCOMPARE(ItemTexts(*first->findChild<QListWidget *>(QStringLiteral("List1"))), QStringList{"band text"});
}

void TestHelp::keyWithoutSectionShowsAnEmptyList()
{
    TestShell shell;
    SampleHelpFile sample;
    QBuffer &file = sample.file;
    shell.pub.HelpTopic = QStringLiteral("~SQUELCH CODE");

    frmHelp *help = showHelp(shell, file);

    QCOMPARE(shell.children.subWindowOf(*help)->windowTitle(), QStringLiteral("KLV-480 Help:   SQUELCH CODE"));
    QCOMPARE(help->findChild<QListWidget *>(QStringLiteral("List1"))->count(), 0);
}

void TestHelp::closeButtonClosesTheWindow()
{
    TestShell shell;
    SampleHelpFile sample;
    QBuffer &file = sample.file;
    shell.pub.HelpTopic = QStringLiteral("~ABOUT");
    frmHelp *help = showHelp(shell, file);
    auto *close = help->findChild<QPushButton *>(QStringLiteral("btnClose"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));

    QTest::mouseClick(close, Qt::LeftButton);

    // Close removes the window from the manager, so window() returns null.
    QCOMPARE(shell.children.window(frmHelp::Name), nullptr);
}

void TestHelp::shippedFileHasASectionForEveryTopic_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : TopicKeys)
        QTest::newRow(qPrintable(key)) << key;
}

void TestHelp::shippedFileHasASectionForEveryTopic()
{
    QFETCH(QString, key);
    HelpFile help;
    QVERIFY2(help.open(QStringLiteral(KLV480_PROGRAM_DIR)), "the build puts KLV480.HLP beside the program");
    QStringList section = HelpSection(help.device(), key);
    // Blank lines are dropped first, so each section needs at least four non-empty lines; a
    // missing key gives an empty section and fails.
    section.removeAll(QString());
    QVERIFY2(section.size() >= 4, qPrintable(key + QStringLiteral(" needs a real section")));
}

void TestHelp::shippedFileIsCrLfTextThatFitsTheWindow()
{
    QFile file(HelpFile::PathIn(QStringLiteral(KLV480_PROGRAM_DIR)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY(contents.endsWith("\r\n"));
    // Counting CRs and LFs against CR LF pairs catches any bare line end: one stray LF makes the
    // LF count one higher than the pair count.
    QCOMPARE(contents.count('\r'), contents.count("\r\n"));
    QCOMPARE(contents.count('\n'), contents.count("\r\n"));
    for (const QString &line : HelpFileLines(contents)) {
        // The test takes 45 characters as the window width; topic lines must equal a listed key,
        // so trailing text that HelpSection would accept fails here.
        QVERIFY2(line.size() <= 45, qPrintable(QStringLiteral("wider than the help window: ") + line));
        if (line.startsWith(u'~'))
            QVERIFY2(TopicKeys.contains(line), qPrintable(QStringLiteral("unknown topic line: ") + line));
    }
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
