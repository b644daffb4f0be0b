/*
 * Tests the hex dump built from a radio image and the frmDebug window that shows it. HexDumpText
 * is read as eight 65-character rows with no line breaks. Each row holds 16 two-digit hex bytes
 * with a space after each (48 characters), then 16 shown characters and a trailing space. The view
 * tests depend on word wrap alone to put each row on its own line. They also check that the view
 * is a snapshot of pub.RadioImage and that opening it closes the other child windows.
 */
#include "ChildForm.h"
#include "DefaultImage.h"
#include "HexDump.h"
#include "TestShell.h"
#include "frmDebug.h"

#include <QFontInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTest>

namespace {

// An empty child form that occupies other window names, so their closing can be checked.
class Placeholder : public ChildForm
{
public:
    void load() override {}
};

// Cuts one row from the unbroken dump; row 2 is characters 130 to 194.
QString Row(const QString &dump, int row)
{
    return dump.mid(row * 65, 65);
}

} // namespace

class TestHexDump : public QObject
{
    Q_OBJECT

private slots:
    void byteToHex_data();
    void byteToHex();
    void allZeros();
    void byteColumns_data();
    void byteColumns();
    void defaultImageShowsTheRadioName();
    void onlyTheRadioMemoryIsShown();

    void viewShowsTheDumpOneRowPerLine();
    void viewIsASnapshot();
    void viewClosesTheOtherChildWindows();
};

void TestHexDump::byteToHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << 0x00 << "00";
    QTest::newRow("leading zero kept") << 0x05 << "05";
    QTest::newRow("upper-case letters") << 0xAB << "AB";
    QTest::newRow("high digit alone") << 0xF0 << "F0";
    QTest::newRow("largest") << 0xFF << "FF";
}

void TestHexDump::byteToHex()
{
    QFETCH(int, value);
    QFETCH(QString, hex);
    QCOMPARE(ByteToHex(static_cast<quint8>(value)), hex);
}

void TestHexDump::allZeros()
{
    const ImageBytes zeros{};
    const QString dump = HexDumpText(zeros);
    QCOMPARE(dump.size(), 8 * 65);
    QVERIFY(!dump.contains(u'\n') && !dump.contains(u'\r'));
    // Sixteen "00 " groups, sixteen dots for the zero bytes, then the row's closing space.
    const QString zeroRow = QStringLiteral("00 ").repeated(16) + QString(16, u'.') + u' ';
    for (int row = 0; row < 8; ++row)
        QCOMPARE(Row(dump, row), zeroRow);
}

void TestHexDump::byteColumns_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QChar>("shown");
    // These rows mark 0x21 to 0x7F as shown as themselves; 0x20 and below, and 0x80 and above,
    // show as a dot.
    QTest::newRow("0x20 space") << 0x20 << "20" << QChar(u'.');
    QTest::newRow("0x21 first printable") << 0x21 << "21" << QChar(u'!');
    QTest::newRow("0x41 letter") << 0x41 << "41" << QChar(u'A');
    QTest::newRow("0x7E tilde") << 0x7E << "7E" << QChar(u'~');
    QTest::newRow("0x7F last shown as itself") << 0x7F << "7F" << QChar(0x7F);
    QTest::newRow("0x80") << 0x80 << "80" << QChar(u'.');
    QTest::newRow("0xC4") << 0xC4 << "C4" << QChar(u'.');
    QTest::newRow("0xFF") << 0xFF << "FF" << QChar(u'.');
    QTest::newRow("0x1F control") << 0x1F << "1F" << QChar(u'.');
}

void TestHexDump::byteColumns()
{
    QFETCH(int, value);
    QFETCH(QString, hex);
    QFETCH(QChar, shown);
    ImageBytes image{};
    image[0x35] = static_cast<quint8>(value); // row 3, column 5
    const QString row = Row(HexDumpText(image), 3);
    // Column 5's hex starts at 5 * 3 = 15 and its character sits at 48 + 5 = 53; the other fifteen
    // bytes are zeros shown as dots, giving 16 dots when this byte is also a dot and 15 otherwise.
    QCOMPARE(row.mid(5 * 3, 3), hex + u' ');
    QCOMPARE(row.at(48 + 5), shown);
    QCOMPARE(row.count(u'.'), shown == u'.' ? 16 : 15);
    QCOMPARE(row.back(), QChar(u' '));
}

void TestHexDump::defaultImageShowsTheRadioName()
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    const QString row7 = Row(HexDumpText(pub.RadioImage), 7);
    // Row 7 holds image bytes 0x70 to 0x7F; the hex half and the character half are checked
    // against each other.
    QCOMPARE(row7.mid(48, 16), QStringLiteral("TORVALE.COMMS..."));
    QCOMPARE(row7.left(48), QStringLiteral("54 4F 52 56 41 4C 45 20 43 4F 4D 4D 53 20 20 00 "));
}

void TestHexDump::onlyTheRadioMemoryIsShown()
{
    ImageBytes image{};
    const QString before = HexDumpText(image);
    image[128] = 0x41;
    image[255] = 0x42;
    // Eight rows of 16 cover only bytes 0 to 127, so bytes 128 and 255 never change the dump.
    QCOMPARE(HexDumpText(image), before);
}

void TestHexDump::viewShowsTheDumpOneRowPerLine()
{
    TestShell shell;
    BuildDefaultImage(shell.pub, 2);
    auto *view = static_cast<frmDebug *>(
        shell.children.show(frmDebug::Name, [&] { return new frmDebug(shell.context); }));

    QCOMPARE(shell.children.subWindowOf(*view)->windowTitle(), QStringLiteral("Hexdump"));
    auto *label1 = view->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2 = view->findChild<QLabel *>(QStringLiteral("Label2"));
    auto *text1 = view->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(label1 && label2 && text1);
    QCOMPARE(label1->text(), QStringLiteral(" 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F"));
    QCOMPARE(label1->text().size(), 47);
    QCOMPARE(label2->text(), QStringLiteral("00 01 02 03 04 05 06 07"));
    QVERIFY(QFontInfo(text1->font()).fixedPitch());
    QVERIFY(QFontInfo(label1->font()).fixedPitch());

    const QString dump = HexDumpText(shell.pub.RadioImage);
    QCOMPARE(text1->toPlainText(), dump);

    // Wrapping alone puts each row on a line of its own.
    const QTextLayout *layout = text1->document()->firstBlock().layout();
    // With no line breaks the dump is one block; the widget width must make wrapping break at
    // exactly 65 characters, so row 3, for example, starts at 195.
    QCOMPARE(layout->lineCount(), 8);
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(layout->lineAt(row).textStart(), row * 65);
        QCOMPARE(layout->lineAt(row).textLength(), 65);
    }
    // All eight lines show without scrolling.
    QVERIFY(text1->document()->size().height() <= text1->viewport()->height());
}

void TestHexDump::viewIsASnapshot()
{
    TestShell shell;
    const auto factory = [&] { return new frmDebug(shell.context); };
    auto *view = shell.children.show(frmDebug::Name, factory);
    auto *text1 = view->findChild<QTextEdit *>(QStringLiteral("Text1"));
    const QString before = text1->toPlainText();

    shell.pub.RadioImage[0] = 0x41;
    QCOMPARE(shell.children.show(frmDebug::Name, factory), view);
    // Showing the view again returns the open window, and its text still reflects the image as it
    // was when the view first opened.
    QCOMPARE(text1->toPlainText(), before);

    shell.children.close(frmDebug::Name);
    view = shell.children.show(frmDebug::Name, factory);
    // Only after closing and reopening does the changed first byte appear as "41 ".
    QVERIFY(view->findChild<QTextEdit *>(QStringLiteral("Text1"))->toPlainText().startsWith(QStringLiteral("41 ")));
}

void TestHexDump::viewClosesTheOtherChildWindows()
{
    TestShell shell;
    for (const QString &name : {QStringLiteral("ChanData"), QStringLiteral("Help"), QStringLiteral("Com")})
        shell.children.show(name, [] { return new Placeholder; });

    shell.children.show(frmDebug::Name, [&] { return new frmDebug(shell.context); });

    // The three placeholders were closed by opening frmDebug, while frmDebug itself stays open.
    QCOMPARE(shell.children.window(QStringLiteral("ChanData")), nullptr);
    QCOMPARE(shell.children.window(QStringLiteral("Help")), nullptr);
    QCOMPARE(shell.children.window(QStringLiteral("Com")), nullptr);
    QVERIFY(shell.children.window(frmDebug::Name));
}

QTEST_MAIN(TestHexDump)
#include "tst_hexdump.moc"
