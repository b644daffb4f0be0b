/*
 * Checks the squelch code tables and the helpers that read a squelch type from a flags byte, write
 * one into it, keep a code position across a type change and turn stored flags and a code index
 * into display text. Each _data slot fills a table whose columns the slot of the same name
 * fetches, so every row runs as its own case.
 */
#include "SquelchCodes.h"

#include <QTest>

class TestSquelchCodes : public QObject
{
    Q_OBJECT

private slots:
    void tables();
    void typeFromFlags_data();
    void typeFromFlags();
    void typeIntoFlags_data();
    void typeIntoFlags();
    void codeKeptAcrossTypeChange_data();
    void codeKeptAcrossTypeChange();
    void storedTexts_data();
    void storedTexts();
};

void TestSquelchCodes::tables()
{
    // The counts fix the list bounds used below: CTCSS positions run 0 to 38 and DCS positions run
    // 0 to 82.
    QCOMPARE(CtcssTones.size(), 39u);
    QCOMPARE(DcsCodes.size(), 83u);
    QCOMPARE(CodeListEntries(SquelchPosition::Ctcss).first(), "67.0");
    QCOMPARE(CodeListEntries(SquelchPosition::Ctcss).at(5), "79.7");
    QCOMPARE(CodeListEntries(SquelchPosition::Ctcss).at(38), "250.3");
    QCOMPARE(CodeListEntries(SquelchPosition::Dcs).first(), "023");
    QCOMPARE(CodeListEntries(SquelchPosition::Dcs).at(5), "043");
    QCOMPARE(CodeListEntries(SquelchPosition::Dcs).at(38), "265");
    // Positions 38 and 39 straddle the last CTCSS index, the same boundary the type-change rows
    // test.
    QCOMPARE(CodeListEntries(SquelchPosition::Dcs).at(39), "271");
    QCOMPARE(CodeListEntries(SquelchPosition::InvDcs), CodeListEntries(SquelchPosition::Dcs));
    QCOMPARE(CodeListEntries(SquelchPosition::Dcs).last(), "754");
    QCOMPARE(CodeListEntries(SquelchPosition::Carrier), QStringList{"----"});
    // Index 3 of the names is the INV DCS position, the same position the flags rows give for
    // 0x0F.
    QCOMPARE(QString::fromLatin1(SquelchTypeNames[3]), "INV DCS");
    // Tones ascend and codes ascend: a slip in either list would break the order.
    for (size_t i = 1; i < CtcssTones.size(); ++i)
        QVERIFY(QString(CtcssTones[i]).toDouble() > QString(CtcssTones[i - 1]).toDouble());
    // Codes compare as integers, so the leading zero of "023" has no effect on the order.
    for (size_t i = 1; i < DcsCodes.size(); ++i)
        QVERIFY(QString(DcsCodes[i]).toInt() > QString(DcsCodes[i - 1]).toInt());
}

void TestSquelchCodes::typeFromFlags_data()
{
    QTest::addColumn<int>("flags");
    // value_or(-1) in typeFromFlags turns an empty optional into -1, so rows with -1 expect no
    // list position.
    QTest::addColumn<int>("position"); // -1: no list position
    QTest::newRow("carrier") << 0x01 << 0;
    // In these rows bits 1 to 3 carry the stored type and bit 0 is set: 0x03 gives (0x03 >> 1) & 7
    // = 1, read as CTCSS, and 0x0F gives 7, read as INV DCS.
    QTest::newRow("CTCSS") << 0x03 << 1;
    QTest::newRow("stored 2 reads DCS") << 0x05 << 2;
    QTest::newRow("DCS") << 0x07 << 2;
    QTest::newRow("INV DCS") << 0x0F << 3;
    // 0xF3 has the same low four bits as 0x03, so the upper bits leave the type unchanged.
    QTest::newRow("other bits ignored") << 0xF3 << 1;
    QTest::newRow("stored 4") << 0x09 << -1;
    QTest::newRow("stored 5") << 0x0B << -1;
    QTest::newRow("stored 6") << 0x0D << -1;
}

void TestSquelchCodes::typeFromFlags()
{
    QFETCH(int, flags);
    QFETCH(int, position);
    // The int column is narrowed to the byte the helper takes.
    QCOMPARE(SquelchTypePosition(quint8(flags)).value_or(-1), position);
}

void TestSquelchCodes::typeIntoFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");
    // Only bits 1 to 3 change: 0x13 keeps bit 4 and gains type 3 for DCS, giving 0x17.
    QTest::newRow("CTCSS with offset to DCS") << 0x13 << 2 << 0x17;
    QTest::newRow("INV DCS to carrier") << 0x0F << 0 << 0x01;
    QTest::newRow("stored 5 to INV DCS") << 0x0B << 3 << 0x0F;
    QTest::newRow("unused bits kept") << 0xE1 << 1 << 0xE3;
    // Bit 0 is not set by the write: 0x00 given INV DCS becomes 0x0E, which is type 7 without bit
    // 0.
    QTest::newRow("disabled stays disabled") << 0x00 << 3 << 0x0E;
}

void TestSquelchCodes::typeIntoFlags()
{
    QFETCH(int, flags);
    QFETCH(int, position);
    QFETCH(int, result);
    QCOMPARE(WithSquelchType(quint8(flags), position), result);
}

void TestSquelchCodes::codeKeptAcrossTypeChange_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("position");
    QTest::newRow("DCS to INV DCS") << 82 << 3 << 82;
    // 38 is the last CTCSS index and also lies within DCS, so it is kept in both directions. 39 is
    // past the 39 tones and falls back to 0.
    QTest::newRow("CTCSS 38 to DCS") << 38 << 2 << 38;
    QTest::newRow("DCS 38 to CTCSS") << 38 << 1 << 38;
    QTest::newRow("DCS 39 to CTCSS") << 39 << 1 << 0;
    QTest::newRow("any to carrier") << 12 << 0 << 0;
    QTest::newRow("carrier to CTCSS") << 0 << 1 << 0;
    // Any position with no matching entry in the new list, such as -1 or 90 past the 83 codes,
    // resets to 0.
    QTest::newRow("no selection") << -1 << 2 << 0;
    QTest::newRow("past the codes") << 90 << 2 << 0;
}

void TestSquelchCodes::codeKeptAcrossTypeChange()
{
    QFETCH(int, remembered);
    QFETCH(int, newType);
    QFETCH(int, position);
    QCOMPARE(CodePositionAfterTypeChange(remembered, newType), position);
}

void TestSquelchCodes::storedTexts_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("codeIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::newRow("carrier") << 0x01 << 0 << "Carrier" << "----";
    // Carrier always shows "----" and ignores a code index left over from an earlier type.
    QTest::newRow("carrier with a stale code") << 0x01 << 9 << "Carrier" << "----";
    QTest::newRow("CTCSS, last tone") << 0x03 << 38 << "CTCSS" << "250.3";
    // An index past the list is shown as # followed by the raw number, instead of failing.
    QTest::newRow("CTCSS past the tones") << 0x03 << 39 << "CTCSS" << "#39";
    QTest::newRow("stored 2 reads DCS") << 0x05 << 0 << "DCS" << "023";
    QTest::newRow("INV DCS, last code") << 0x0F << 82 << "INV DCS" << "754";
    // A stored type that has no list is named by its number, and its code is shown raw.
    QTest::newRow("stored 6, no list") << 0x0D << 3 << "Type 6" << "#3";
}

void TestSquelchCodes::storedTexts()
{
    QFETCH(int, flags);
    QFETCH(int, codeIndex);
    QTEST(SquelchTypeText(quint8(flags)), "type");
    QTEST(CodeText(quint8(flags), quint8(codeIndex)), "code");
}

QTEST_GUILESS_MAIN(TestSquelchCodes)
#include "tst_squelchcodes.moc"
