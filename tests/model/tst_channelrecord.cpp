/*
 * Checks the four-byte channel records of a radio image: where each record sits, and how its
 * frequency word, flags and band give a step count, a step size and a receive frequency. It also
 * checks how a typed frequency is snapped to the grid and encoded back. A decoded frequency is
 * count × step minus the band's IF offset, and encoding reverses this. The step follows the
 * divider byte, except on band 1 where the flags choose it. The last test runs every grid value of
 * each band through text, snap, encode and decode, and demands the same text back.
 */
#include "ChannelRecord.h"
#include "FreqText.h"

#include <QTest>

namespace {

// Builds the state a band gets from its table row.
BandState StateOf(int band)
{
    const BandInfo &info = BandTable()[band];
    return BandState{qint16(band), info.ifOffsetMHz, info.lowMHz, info.highMHz};
}

// Packs the two frequency bytes high first, as the image stores them. Flags default to 0x01, the
// value default records carry.
ChannelRecord Record(quint8 high, quint8 low, quint8 flags = 0x01, quint8 code = 0)
{
    return ChannelRecord{quint16(high * 256 + low), flags, code};
}

} // namespace

class TestChannelRecord : public QObject
{
    Q_OBJECT

private slots:
    void readsRecordAtItsOffset();
    void decode_data();
    void decode();
    void noUsableStep_data();
    void noUsableStep();
    void snap_data();
    void snap();
    void encode_data();
    void encode();
    void encodeThenDecodeRestoresEveryGridValue_data();
    void encodeThenDecodeRestoresEveryGridValue();
};

// Channel 15 starts at 16 + 4 × 15 = 76: bytes 76 and 77 form the frequency word 0x1234, byte 78
// holds the flags and byte 79 the code index.
void TestChannelRecord::readsRecordAtItsOffset()
{
    ImageBytes image{};
    image[16 + 4 * 15] = 0x12;
    image[17 + 4 * 15] = 0x34;
    image[18 + 4 * 15] = 0x0F;
    image[19 + 4 * 15] = 82;
    const ChannelRecord record = ChannelRecord::read(image, 15);
    QCOMPARE(record.FreqWord, 0x1234);
    QCOMPARE(record.ChanFlags, 0x0F);
    QCOMPARE(record.CodeIndex, 82);
    QCOMPARE(ChannelRecordOffset(15), 76);
}

void TestChannelRecord::decode_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("refDividerHigh");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("flags");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<double>("freq");
    QTest::addColumn<QString>("text");

    // Band 0 reads 0x5604 = 22020 steps of 5 kHz = 110.1 MHz, and subtracting the +70 offset gives
    // 40.1.
    QTest::newRow("band 0 default") << 0 << 10 << 0x56 << 0x04 << 0x01 << qint64(22020) << 40.1 << "040.10000";
    QTest::newRow("band 1 default") << 1 << 10 << 0xA0 << 0xA2 << 0x01 << qint64(41122) << 160.61 << "160.61000";
    QTest::newRow("band 2 default") << 2 << 4 << 0x8F << 0xF1 << 0x01 << qint64(36849) << 415.6125 << "415.61250";
    QTest::newRow("band 3 default") << 3 << 4 << 0x81 << 0xE1 << 0x01 << qint64(33249) << 460.6125 << "460.61250";
    // Bands 4 and 5 add 65536 to the word: 0x19E2 = 6626 becomes 137698 steps of 6.25 kHz =
    // 860.6125 MHz, and subtracting 45 gives 815.6125.
    QTest::newRow("band 4 default") << 4 << 8 << 0x19 << 0xE2 << 0x01 << qint64(137698) << 815.6125 << "815.61250";
    QTest::newRow("band 5 default") << 5 << 8 << 0xFD << 0xC2 << 0x01 << qint64(130498) << 860.6125 << "860.61250";
    // Flag bit 0x10 switches band 1 to 6.25 kHz: 41122 × 0.00625 = 257.0125, and subtracting 45
    // gives 212.0125.
    QTest::newRow("band 1 offset bit") << 1 << 10 << 0xA0 << 0xA2 << 0x11 << qint64(41122) << 212.0125 << "212.01250";
    // Band 1 ignores the divider byte; the other bands ignore the offset bit.
    QTest::newRow("band 1 odd divider") << 1 << 0 << 0xA0 << 0xA2 << 0x01 << qint64(41122) << 160.61 << "160.61000";
    QTest::newRow("band 2 offset bit") << 2 << 4 << 0x8F << 0xF1 << 0x11 << qint64(36849) << 415.6125 << "415.61250";
    QTest::newRow("band 5, 851") << 5 << 8 << 0xF7 << 0xC0 << 0x01 << qint64(128960) << 851.0 << "851.00000";
    // Records from outside: the text keeps a shape of its own, and nothing fails.
    QTest::newRow("negative") << 3 << 4 << 0x00 << 0x00 << 0x01 << qint64(0) << 45.0 << "045.00000";
    // On band 1 a count of 0 minus the +45 offset gives −45, and the text keeps the formatter's
    // shape for negatives.
    QTest::newRow("below zero") << 1 << 10 << 0x00 << 0x00 << 0x01 << qint64(0) << -45.0 << "0000000-45";
    // With divider high byte 1 the step on band 2 is 0.05 MHz: 65535 × 0.05 = 3276.75, minus 45 is
    // 3231.75. Four integer digits keep nine characters by dropping a decimal place.
    QTest::newRow("1000 and more") << 2 << 1 << 0xFF << 0xFF << 0x01 << qint64(65535) << 3231.75 << "3231.7500";
}

void TestChannelRecord::decode()
{
    QFETCH(int, band);
    QFETCH(int, refDividerHigh);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, flags);
    QFETCH(qint64, count);
    QFETCH(double, freq);
    QFETCH(QString, text);

    const ChannelRecord record = Record(quint8(high), quint8(low), quint8(flags));
    // The raw step count is checked apart from the frequency, so an error in the 65536 extension
    // shows up on its own.
    QCOMPARE(StepCount(record, band), count);
    const std::optional<double> decoded = DecodeRxMHz(record, StateOf(band), quint8(refDividerHigh));
    QVERIFY(decoded);
    QCOMPARE(*decoded, freq);
    QCOMPARE(DecodedFreqText(*decoded), text);
}

// Divider high bytes of 0, 128 and 255 leave no step. Both the step query and the decode then
// return an empty optional.
void TestChannelRecord::noUsableStep_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("refDividerHigh");
    QTest::newRow("divider 0, band 0") << 0 << 0;
    QTest::newRow("divider 128, band 2") << 2 << 128;
    QTest::newRow("divider 255, band 5") << 5 << 255;
}

void TestChannelRecord::noUsableStep()
{
    QFETCH(int, band);
    QFETCH(int, refDividerHigh);
    const ChannelRecord record = Record(0x12, 0x34);
    QVERIFY(!ChannelStepMHz(record, band, quint8(refDividerHigh)));
    QVERIFY(!DecodeRxMHz(record, StateOf(band), quint8(refDividerHigh)));
}

// SnapToStep reads the text and floors it to a whole number of steps, never rounding up. So
// 150.0037 on a 5 kHz grid goes to 150.0, and 150.007 goes to 150.005.
void TestChannelRecord::snap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("snapped");

    QTest::newRow("down to the grid") << "150.00370" << 0.005 << 150.0;
    QTest::newRow("never up") << "150.00700" << 0.005 << 150.005;
    // Values already on the grid must stay put, even though their quotient by the step may come
    // out a hair below the whole number in binary.
    QTest::newRow("150.01 keeps its step") << "150.01000" << 0.005 << 150.01;
    QTest::newRow("29.705 keeps its step") << "029.70500" << 0.005 << 29.705;
    QTest::newRow("6.25 kHz on grid") << "150.00625" << 0.00625 << 150.00625;
    // A value off the chosen grid falls to the step below: 150.005 on a 6.25 kHz grid goes to
    // 150.0.
    QTest::newRow("6.25 kHz, 5 kHz value") << "150.00500" << 0.00625 << 150.0;
    QTest::newRow("5 kHz, 6.25 kHz value") << "150.00625" << 0.005 << 150.005;
    QTest::newRow("12.5 kHz") << "415.61870" << 0.0125 << 415.6125;
    QTest::newRow("blanks after") << "150.005  " << 0.005 << 150.005;
    QTest::newRow("first places only") << "15 .     " << 0.005 << 15.0;
    QTest::newRow("150 typed alone") << "150.     " << 0.005 << 150.0;
    // Text without digits reads as 0.
    QTest::newRow("empty") << "" << 0.005 << 0.0;
    QTest::newRow("no digits") << "   .     " << 0.005 << 0.0;
}

void TestChannelRecord::snap()
{
    QFETCH(QString, text);
    QFETCH(double, step);
    QFETCH(double, snapped);
    const double result = SnapToStep(text, step);
    // Compares within 1e-9, since snapped values are products of binary steps, and prints the
    // result at 17 digits on failure.
    QVERIFY2(qAbs(result - snapped) < 1e-9, qPrintable(QString::number(result, 'g', 17)));
    // On the grid: a whole number of steps.
    const double steps = result / step;
    QVERIFY(qAbs(steps - std::round(steps)) < 1e-6);
}

// Each row packs round((freq + IF offset) / step) into two bytes: 150.00625 + 45 = 195.00625, and
// dividing by 0.00625 gives 31201 = 0x79E1.
void TestChannelRecord::encode_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ifOffset");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");

    QTest::newRow("150.00625 rounds to 31201") << 150.00625 << 0.00625 << 45 << 0x79 << 0xE1;
    QTest::newRow("150.005") << 150.005 << 0.005 << 45 << 0x98 << 0x59;
    QTest::newRow("150.0") << 150.0 << 0.005 << 45 << 0x98 << 0x58;
    QTest::newRow("174.0") << 174.0 << 0.005 << 45 << 0xAB << 0x18;
    // 851 − 45 = 806 MHz is 128960 = 0x1F7C0 steps of 6.25 kHz. Only the low 16 bits, 0xF7C0, are
    // stored, and decoding for bands 4 and 5 restores the dropped 65536.
    QTest::newRow("851 drops bit 16") << 851.0 << 0.00625 << -45 << 0xF7 << 0xC0;
    QTest::newRow("815.6125") << 815.6125 << 0.00625 << 45 << 0x19 << 0xE2;
    QTest::newRow("29.7") << 29.7 << 0.005 << 70 << 0x4D << 0xE4;
    // An infinite frequency yields no count and encodes as two zero bytes.
    QTest::newRow("no count at all") << qInf() << 0.005 << 45 << 0 << 0;
}

void TestChannelRecord::encode()
{
    QFETCH(double, freq);
    QFETCH(double, step);
    QFETCH(int, ifOffset);
    QFETCH(int, high);
    QFETCH(int, low);
    const auto [byte0, byte1] = EncodeRxMHz(freq, step, qint16(ifOffset));
    QCOMPARE(byte0, high);
    QCOMPARE(byte1, low);
}

void TestChannelRecord::encodeThenDecodeRestoresEveryGridValue_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("flags");
    for (int band = 0; band < BandCount; ++band)
        QTest::addRow("band %d", band) << band << 0x01;
    QTest::newRow("band 1 with offset") << 1 << 0x11;
}

void TestChannelRecord::encodeThenDecodeRestoresEveryGridValue()
{
    QFETCH(int, band);
    QFETCH(int, flags);
    const BandState state = StateOf(band);
    const quint8 divider = BandTable()[band].refDividerHigh;
    // The step comes from a record with the row's flags and the table's divider, so band 1 with
    // flags 0x11 walks the 6.25 kHz grid.
    const double step = *ChannelStepMHz(Record(0, 0, quint8(flags)), band, divider);

    // Every grid value of the band: typed as its text, snapped, encoded, decoded.
    const auto first = qint64(std::ceil(BandLimitText(state.BandLowMHz).toDouble() / step - 1e-6));
    // first and last are the grid indices inside the limits. The limits are read through
    // BandLimitText, so a float limit such as 29.7F counts as its typed value, and the 1e-6 margin
    // keeps the exact edges in.
    const auto last = qint64(std::floor(BandLimitText(state.BandHighMHz).toDouble() / step + 1e-6));
    for (qint64 n = first; n <= last; ++n) {
        const QString typed = DecodedFreqText(n * step);
        const double snapped = SnapToStep(typed, step);
        QVERIFY2(FreqInBand(snapped, state), qPrintable(typed));
        const auto [high, low] = EncodeRxMHz(snapped, step, state.IfOffsetMHz);
        const std::optional<double> decoded = DecodeRxMHz(Record(high, low, quint8(flags)), state, divider);
        QVERIFY(decoded);
        // Compares the formatted texts, so a decoded value that differs from the typed one only by
        // binary rounding still passes.
        if (DecodedFreqText(*decoded) != typed)
            QFAIL(qPrintable(typed + " came back as " + DecodedFreqText(*decoded)));
    }
}

// The .moc include is needed for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestChannelRecord)
#include "tst_channelrecord.moc"
