/*
 * Checks the band-plan rules that turn a radio image's band code and first channel into a
 * BandState, and the fixed texts of the band table. A BandState holds a band index, a signed IF
 * offset and band limits. Each data function feeds rows to its slot through QFETCH. receivedImage
 * and openedImage both start from Before(), so rows that match nothing show only the offset
 * change. Received images pick the UHF and 800 bands from the first channel's frequency, while
 * opened images pick every band from the band code alone. The two paths give different limits for
 * VHF and for the upper UHF band.
 */
#include "BandPlan.h"

#include <QTest>

namespace {

// The state that an identification must leave alone where it matches nothing.
BandState Before()
{
    return BandState{2, 45, 405.0F, 425.0F};
}

// Builds an otherwise zeroed image holding only the bytes the identification rows vary: the band
// code in byte 1, the divider word in bytes 2 and 3, and the first channel's frequency word in
// bytes 16 and 17, high byte first.
ImageBytes ImageWith(quint8 b1, quint8 b2, quint8 b3, quint8 b16, quint8 b17)
{
    ImageBytes image{};
    image[1] = b1;
    image[2] = b2;
    image[3] = b3;
    image[16] = b16;
    image[17] = b17;
    return image;
}

} // namespace

class TestBandPlan : public QObject
{
    Q_OBJECT

private slots:
    void ifOffsetFromBandCode_data();
    void ifOffsetFromBandCode();
    void receivedImage_data();
    void receivedImage();
    void openedImage_data();
    void openedImage();
    void rangeMessage_data();
    void rangeMessage();
    void bandEdges_data();
    void bandEdges();
    void bandTableTexts();
};

// Bit 0x80 of the band code makes the offset positive, 0x20 selects 70 MHz and 0x40 selects 48
// MHz. When both 0x20 and 0x40 are set, as in 0xE0, 0x40 takes precedence. Without either bit the
// offset is 45 MHz.
void TestBandPlan::ifOffsetFromBandCode_data()
{
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("offset");
    QTest::newRow("45 negative") << 0x00 << -45;
    QTest::newRow("45 positive") << 0x80 << 45;
    QTest::newRow("70 positive") << 0xA0 << 70;
    QTest::newRow("70 negative") << 0x20 << -70;
    QTest::newRow("48 wins over 70") << 0xE0 << 48;
    QTest::newRow("48 negative") << 0x40 << -48;
}

void TestBandPlan::ifOffsetFromBandCode()
{
    QFETCH(int, bandCode);
    QFETCH(int, offset);
    QCOMPARE(SignedIfOffsetMHz(quint8(bandCode)), offset);
}

void TestBandPlan::receivedImage_data()
{
    QTest::addColumn<ImageBytes>("image");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("offset");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");

    // Low band and VHF follow the family bit of the band code alone, so bytes 16 and 17 are
    // ignored. A received VHF image gets a 136 MHz low limit rather than the table's 150.
    QTest::newRow("low band, other bytes ignored") << ImageWith(0xA1, 0, 0, 0xFF, 0xFF) << 0 << 70 << 29.7F << 50.0F;
    QTest::newRow("low band, 48 MHz IF") << ImageWith(0xE1, 10, 0, 0, 0) << 0 << 48 << 29.7F << 50.0F;
    QTest::newRow("VHF, wide low limit") << ImageWith(0x82, 10, 0, 0, 0) << 1 << 45 << 136.0F << 174.0F;
    // The frequency word 0x8FC0 = 36800 steps of 12.5 kHz is 460 MHz. Subtracting the +45 offset
    // gives 415, inside 405–425, so band 2; in the next row 0x81B0 = 33200 steps is 415 MHz, and
    // subtracting −45 gives 460, so band 3.
    QTest::newRow("UHF 415 MHz") << ImageWith(0x84, 0x04, 0x00, 0x8F, 0xC0) << 2 << 45 << 405.0F << 425.0F;
    QTest::newRow("UHF 460 MHz") << ImageWith(0x04, 0x04, 0x00, 0x81, 0xB0) << 3 << -45 << 450.0F << 490.0F;
    QTest::newRow("UHF default 460.6125") << ImageWith(0x04, 4, 0, 0x81, 0xE1) << 3 << -45 << 450.0F << 490.0F;
    // The band follows the frequency, not the sign bit: 0x73D1 = 29649 steps is 370.6125 MHz, and
    // subtracting −45 gives 415.6125, so band 2 with a negative offset.
    QTest::newRow("UHF 415.6125, -45 IF") << ImageWith(0x04, 4, 0, 0x73, 0xD1) << 2 << -45 << 405.0F << 425.0F;
    // For 800 MHz images the count gains 65536: 0xE140 = 57664 becomes 123200 steps of 6.25 kHz =
    // 770 MHz. Subtracting −45 gives 815, inside 806–824, so band 4.
    QTest::newRow("800, byte 16 above 127") << ImageWith(0x08, 0x08, 0x00, 0xE1, 0x40) << 4 << -45 << 806.0F << 824.0F;
    QTest::newRow("800 default band 5") << ImageWith(0x08, 8, 0, 0xFD, 0xC2) << 5 << -45 << 850.0F << 870.0F;
    QTest::newRow("800 default band 4") << ImageWith(0x88, 8, 0, 0x19, 0xE2) << 4 << 45 << 806.0F << 824.0F;
    // Outside both 800 windows: only the offset changes.
    QTest::newRow("800 outside windows") << ImageWith(0x88, 8, 0, 0x00, 0x00) << 2 << 45 << 405.0F << 425.0F;
    // A band code without a family bit changes only the offset, and bit 0x10 on its own counts as
    // no family.
    QTest::newRow("no family") << ImageWith(0x00, 4, 0, 0, 0) << 2 << 45 << 405.0F << 425.0F;
    QTest::newRow("bit 4 alone") << ImageWith(0x50, 4, 0, 0, 0) << 2 << 45 << 405.0F << 425.0F;
    // No step: the divider word is 0 or does not fit a 16-bit signed number.
    QTest::newRow("UHF divider 0") << ImageWith(0x84, 0, 0, 0x8F, 0xC0) << 3 << 45 << 450.0F << 490.0F;
    // A divider high byte of 128 makes the word 0x8000, which is treated like 0. With no step, UHF
    // falls back to band 3, while 800 keeps the band from Before().
    QTest::newRow("UHF divider byte 128") << ImageWith(0x84, 0x80, 0, 0x8F, 0xC0) << 3 << 45 << 450.0F << 490.0F;
    QTest::newRow("800 divider 0") << ImageWith(0x08, 0, 0, 0xE1, 0x40) << 2 << -45 << 405.0F << 425.0F;
    QTest::newRow("800 divider byte 255") << ImageWith(0x88, 0xFF, 0xFF, 0x19, 0xE2) << 2 << 45 << 405.0F << 425.0F;
    // Bytes 2 and 3 together form the divider here: 0x0400 + 0x33 is no 12.5 kHz step.
    QTest::newRow("low divider byte counts") << ImageWith(0x84, 0x04, 0x33, 0x8F, 0xC0) << 3 << 45 << 450.0F << 490.0F;

    // The first channel exactly on a window's edge lies inside the window;
    // one step further lies outside.
    QTest::newRow("UHF 405.0000") << ImageWith(0x84, 4, 0, 0x8C, 0xA0) << 2 << 45 << 405.0F << 425.0F;
    // 0x8CA0 = 36000 steps is 450 MHz, which after the +45 offset sits exactly on the 405.0 edge.
    // 0x8C9F, one step lower, is 404.9875 and drops to band 3.
    QTest::newRow("UHF 404.9875") << ImageWith(0x84, 4, 0, 0x8C, 0x9F) << 3 << 45 << 450.0F << 490.0F;
    QTest::newRow("UHF 425.0000") << ImageWith(0x84, 4, 0, 0x92, 0xE0) << 2 << 45 << 405.0F << 425.0F;
    QTest::newRow("UHF 425.0125") << ImageWith(0x84, 4, 0, 0x92, 0xE1) << 3 << 45 << 450.0F << 490.0F;
    // The 800 rows carry a −45 offset: 0xDBA0 + 65536 = 121760 steps is 761 MHz, giving 806.0
    // exactly. One step lower lies outside both windows and keeps band 2.
    QTest::newRow("800 806.00000") << ImageWith(0x08, 8, 0, 0xDB, 0xA0) << 4 << -45 << 806.0F << 824.0F;
    QTest::newRow("800 805.99375") << ImageWith(0x08, 8, 0, 0xDB, 0x9F) << 2 << -45 << 405.0F << 425.0F;
    QTest::newRow("800 824.00000") << ImageWith(0x08, 8, 0, 0xE6, 0xE0) << 4 << -45 << 806.0F << 824.0F;
    QTest::newRow("800 824.00625") << ImageWith(0x08, 8, 0, 0xE6, 0xE1) << 2 << -45 << 405.0F << 425.0F;
    QTest::newRow("800 850.00000") << ImageWith(0x08, 8, 0, 0xF7, 0x20) << 5 << -45 << 850.0F << 870.0F;
    QTest::newRow("800 849.99375") << ImageWith(0x08, 8, 0, 0xF7, 0x1F) << 2 << -45 << 405.0F << 425.0F;
    QTest::newRow("800 870.00000") << ImageWith(0x08, 8, 0, 0x03, 0xA0) << 5 << -45 << 850.0F << 870.0F;
    QTest::newRow("800 870.00625") << ImageWith(0x08, 8, 0, 0x03, 0xA1) << 2 << -45 << 405.0F << 425.0F;
}

// Any field the identification leaves alone stays at band 2, +45, 405–425, so each row's
// expectation shows exactly which fields changed.
void TestBandPlan::receivedImage()
{
    QFETCH(ImageBytes, image);
    QFETCH(int, band);
    QFETCH(int, offset);
    QFETCH(float, low);
    QFETCH(float, high);

    BandState state = Before();
    BandFromReceivedImage(image, state);
    QCOMPARE(state.FreqBand, band);
    QCOMPARE(state.IfOffsetMHz, offset);
    QCOMPARE(state.BandLowMHz, low);
    QCOMPARE(state.BandHighMHz, high);
}

void TestBandPlan::openedImage_data()
{
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("offset");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");

    QTest::newRow("0xA1") << 0xA1 << 0 << 70 << 29.7F << 50.0F;
    // Opened images take their limits from the band table, so 0x82 gives 150–174, whereas a
    // received image gave 136–174.
    QTest::newRow("0x82, table limits") << 0x82 << 1 << 45 << 150.0F << 174.0F;
    QTest::newRow("0x84") << 0x84 << 2 << 45 << 405.0F << 425.0F;
    QTest::newRow("0x04") << 0x04 << 3 << -45 << 450.0F << 470.0F;
    QTest::newRow("0x88") << 0x88 << 4 << 45 << 806.0F << 824.0F;
    QTest::newRow("0x08") << 0x08 << 5 << -45 << 850.0F << 870.0F;
    // 0x83 sets both the low-band and the VHF family bits; the low-band pattern is tried first and
    // wins.
    QTest::newRow("0x83, first match wins") << 0x83 << 0 << 45 << 29.7F << 50.0F;
    // No pattern matches: only the offset changes.
    QTest::newRow("0x01 without sign bit") << 0x01 << 2 << -45 << 405.0F << 425.0F;
    // 0x40 still sets the offset to −48 even though no band pattern matches.
    QTest::newRow("0x40") << 0x40 << 2 << -48 << 405.0F << 425.0F;
    QTest::newRow("0x00") << 0x00 << 2 << -45 << 405.0F << 425.0F;
}

void TestBandPlan::openedImage()
{
    QFETCH(int, bandCode);
    QFETCH(int, band);
    QFETCH(int, offset);
    QFETCH(float, low);
    QFETCH(float, high);

    // Bytes 2 and 3 play no part: a divider of 0 must not matter.
    ImageBytes image = ImageWith(quint8(bandCode), 0, 0, 0x12, 0x34);
    BandState state = Before();
    BandFromOpenedImage(image, state);
    QCOMPARE(state.FreqBand, band);
    QCOMPARE(state.IfOffsetMHz, offset);
    QCOMPARE(state.BandLowMHz, low);
    QCOMPARE(state.BandHighMHz, high);
}

// Each limit is printed with a blank before it, after "of" and after the hyphen. Whole limits are
// printed without decimals.
void TestBandPlan::rangeMessage_data()
{
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<QString>("message");
    QTest::newRow("band 0") << 29.7F << 50.0F << "Data must be in the range of  29.7- 50";
    QTest::newRow("band 1") << 150.0F << 174.0F << "Data must be in the range of  150- 174";
    QTest::newRow("band 2") << 405.0F << 425.0F << "Data must be in the range of  405- 425";
    QTest::newRow("band 3") << 450.0F << 470.0F << "Data must be in the range of  450- 470";
    QTest::newRow("band 4") << 806.0F << 824.0F << "Data must be in the range of  806- 824";
    QTest::newRow("band 5") << 850.0F << 870.0F << "Data must be in the range of  850- 870";
    QTest::newRow("received VHF") << 136.0F << 174.0F << "Data must be in the range of  136- 174";
    QTest::newRow("received UHF") << 450.0F << 490.0F << "Data must be in the range of  450- 490";
}

void TestBandPlan::rangeMessage()
{
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(QString, message);
    QCOMPARE(RangeMessage(BandState{0, 0, low, high}), message);
}

void TestBandPlan::bandEdges_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("freq");
    QTest::addColumn<bool>("inside");
    // Grid values as the channel step produces them, not as typed.
    QTest::newRow("29.7 on the grid") << 0 << 5940 * 0.005 << true;
    QTest::newRow("29.695") << 0 << 5939 * 0.005 << false;
    QTest::newRow("50.0 on the grid") << 0 << 10000 * 0.005 << true;
    QTest::newRow("50.005") << 0 << 10001 * 0.005 << false;
    QTest::newRow("174.0") << 1 << 34800 * 0.005 << true;
    // Band 1 is checked on both grids its channels can use: 5 kHz for 174.0 and 6.25 kHz for the
    // values just outside.
    QTest::newRow("174.00625") << 1 << 27841 * 0.00625 << false;
    QTest::newRow("149.99375") << 1 << 23999 * 0.00625 << false;
    QTest::newRow("806.0") << 4 << 128960 * 0.00625 << true;
    QTest::newRow("870.0") << 5 << 139200 * 0.00625 << true;
}

void TestBandPlan::bandEdges()
{
    QFETCH(int, band);
    QFETCH(double, freq);
    QFETCH(bool, inside);
    // The state is built straight from the band table row, so FreqInBand is checked against the
    // table limits. It must accept grid values that differ from 29.7 or 50.0 only by binary
    // rounding.
    const BandInfo &info = BandTable()[band];
    QCOMPARE(FreqInBand(freq, BandState{qint16(band), info.ifOffsetMHz, info.lowMHz, info.highMHz}), inside);
}

// Each table row carries three Latin-1 texts: the list entry, the channel step label and the IF
// label. Band 1 is the only one offering two steps.
void TestBandPlan::bandTableTexts()
{
    const QStringList texts{"LoBand  29.7-50", "VHF 150-174", "UHF 405-425", "UHF 450-470", "800  806-824",
                            "800  850-870"};
    const QStringList steps{"Chan Step: 5kHz",    "Chan Step: 5/6.25kHz", "Chan Step: 12.5kHz",
                            "Chan Step: 12.5kHz", "Chan Step: 6.25kHz",   "Chan Step: 6.25kHz"};
    const QStringList ifs{"IF Freq:+70 MHz", "IF Freq:+45 MHz", "IF Freq:+45 MHz",
                          "IF Freq:-45 MHz", "IF Freq:+45 MHz", "IF Freq:-45 MHz"};
    for (int band = 0; band < BandCount; ++band) {
        QCOMPARE(QString::fromLatin1(BandTable()[band].listText), texts[band]);
        QCOMPARE(QString::fromLatin1(BandTable()[band].stepLabel), steps[band]);
        QCOMPARE(QString::fromLatin1(BandTable()[band].ifLabel), ifs[band]);
    }
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBandPlan)
#include "tst_bandplan.moc"
