/*
 * Checks the text helpers for frequencies. NumericValue reads a leading number leniently, and
 * PlainDecimalText prints a double without exponent or binary noise. FormatFreq pads or cuts a
 * text to three integer places and five decimals, and writes the result back into its argument.
 */
#include "FreqText.h"

#include <QTest>

class TestFreqText : public QObject
{
    Q_OBJECT

private slots:
    void numericValue_data();
    void numericValue();
    void plainDecimal_data();
    void plainDecimal();
    void formatFreq_data();
    void formatFreq();
    void formatFreqChangesItsArgument();
};

// NumericValue skips blanks anywhere and accepts a sign only before the first digit. It reads at
// most one decimal point, stops at the first other character and so never reads an exponent. A
// text with no digits gives 0.
void TestFreqText::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "150.005" << 150.005;
    QTest::newRow("blanks skipped anywhere") << " 1 5 0 . 0 0 5" << 150.005;
    QTest::newRow("stops at another character") << "12.5kHz" << 12.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("no digits") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("sign") << "-45" << -45.0;
    QTest::newRow("sign after blanks") << "  -4 5" << -45.0;
    QTest::newRow("sign after a digit stops") << "4-5" << 4.0;
    QTest::newRow("exponent not read") << "1e3" << 1.0;
}

void TestFreqText::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumericValue(text), value);
}

// Rows show up to 15 significant digits, with trailing zeros and the zero before a leading point
// dropped.
void TestFreqText::plainDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("binary noise dropped") << 40.10000000000001 << "40.1";
    QTest::newRow("160.61") << 160.61000000000001 << "160.61";
    QTest::newRow("whole") << 150.0 << "150";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -45.0 << "-45";
    QTest::newRow("below one") << 0.5 << ".5";
    QTest::newRow("tiny, no exponent") << 0.0000125 << ".0000125";
    QTest::newRow("large, no exponent") << 1.5e17 << "150000000000000000";
    QTest::newRow("15 digits") << 123.456789012345678 << "123.456789012346";
}

void TestFreqText::plainDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(PlainDecimalText(value), text);
}

// The integer part is zero-padded to three places and the decimals to five, cut without rounding.
// Texts that do not fit that shape, such as a negative or four integer digits, come out as the
// rows list.
void TestFreqText::formatFreq_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("150") << "150" << "150.00000";
    QTest::newRow("40.1") << "40.1" << "040.10000";
    QTest::newRow("415.6125") << "415.6125" << "415.61250";
    QTest::newRow("150.00625") << "150.00625" << "150.00625";
    QTest::newRow("0") << "0" << "000.00000";
    QTest::newRow("empty") << "" << "000.00000";
    QTest::newRow(".5") << ".5" << "000.50000";
    QTest::newRow("cut, not rounded") << "150.003125" << "150.00312";
    QTest::newRow("29.705") << "29.705" << "029.70500";
    QTest::newRow("5") << "5" << "005.00000";
    QTest::newRow("negative keeps its own shape") << "-45" << "0000000-45";
    QTest::newRow("1000 and more") << "1234.5" << "1234.5000";
    QTest::newRow("long text cut to 9") << "12345678901" << "123456789";
}

void TestFreqText::formatFreq()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(FormatFreq(text, 9), formatted);
}

// FormatFreq rewrites the string passed to it, as well as returning the result.
void TestFreqText::formatFreqChangesItsArgument()
{
    QString text = QStringLiteral("40.1");
    const QString result = FormatFreq(text, 9);
    QCOMPARE(text, QStringLiteral("040.10000"));
    QCOMPARE(result, text);
}

QTEST_GUILESS_MAIN(TestFreqText)
#include "tst_freqtext.moc"
