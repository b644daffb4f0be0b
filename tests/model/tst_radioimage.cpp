/*
 * Checks three operations on a whole radio image: the checksum over the first 127 bytes, the
 * default image built for a band, and the band change that rewrites only the band-dependent bytes.
 * BuildDefaultImage fills the RadioImage and Band of a modPublics and marks the data saved.
 * ApplyBandChange works on the image and the BandState alone, and leaves everything else,
 * DataSaved included, as it was.
 */
#include "ChannelRecord.h"
#include "DefaultImage.h"

#include <QTest>

#include <algorithm>

class TestRadioImage : public QObject
{
    Q_OBJECT

private slots:
    void checksumOfPlainImages();
    void checksumIgnoresByte127AndBeyond();
    void defaultImage_data();
    void defaultImage();
    void defaultImageOfUnknownBandKeepsBandBytesZero();
    void bandChangeRewritesBandBytesAndChannels();
    void bandChangeKeepsEverythingElse();
};

// The checksum is the low byte of the sum of bytes 0 to 126.
void TestRadioImage::checksumOfPlainImages()
{
    ImageBytes image{};
    QCOMPARE(ImageChecksum(image), quint8(0));
    std::fill_n(image.begin(), 127, quint8(0xFF));
    QCOMPARE(ImageChecksum(image), quint8(129)); // 127 * 255 = 32385, low byte 0x81
}

// Bytes 127 onward lie outside the summed range, so changing them leaves the checksum as it was.
void TestRadioImage::checksumIgnoresByte127AndBeyond()
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    const quint8 before = ImageChecksum(pub.RadioImage);
    pub.RadioImage[127] = 0x5A;
    pub.RadioImage[128] = 0xFF;
    pub.RadioImage[255] = 0x01;
    QCOMPARE(ImageChecksum(pub.RadioImage), before);
}

// Byte 1 holds the band code and byte 2 the divider high byte. Every channel record gets the same
// four bytes: the band's default frequency word, flags 0x01 and code 0.
void TestRadioImage::defaultImage_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("checksum");
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("refDividerHigh");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("ifOffset");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::newRow("band 0") << 0 << 167 << 0xA1 << 10 << QByteArray("\x56\x04\x01\x00", 4) << 70 << 29.7F << 50.0F;
    QTest::newRow("band 1") << 1 << 8 << 0x82 << 10 << QByteArray("\xA0\xA2\x01\x00", 4) << 45 << 150.0F << 174.0F;
    QTest::newRow("band 2") << 2 << 228 << 0x84 << 4 << QByteArray("\x8F\xF1\x01\x00", 4) << 45 << 405.0F << 425.0F;
    QTest::newRow("band 3") << 3 << 132 << 0x04 << 4 << QByteArray("\x81\xE1\x01\x00", 4) << -45 << 450.0F << 470.0F;
    QTest::newRow("band 4") << 4 << 156 << 0x88 << 8 << QByteArray("\x19\xE2\x01\x00", 4) << 45 << 806.0F << 824.0F;
    QTest::newRow("band 5") << 5 << 92 << 0x08 << 8 << QByteArray("\xFD\xC2\x01\x00", 4) << -45 << 850.0F << 870.0F;
}

void TestRadioImage::defaultImage()
{
    QFETCH(int, band);
    QFETCH(int, checksum);
    QFETCH(int, bandCode);
    QFETCH(int, refDividerHigh);
    QFETCH(QByteArray, record);
    QFETCH(int, ifOffset);
    QFETCH(float, low);
    QFETCH(float, high);

    modPublics pub;
    pub.RadioImage.fill(0xEE); // every byte must be written or cleared
    pub.Band.FreqBand = 3;
    BuildDefaultImage(pub, band);
    const ImageBytes &image = pub.RadioImage;

    QCOMPARE(ImageChecksum(image), checksum);
    QCOMPARE(image[1], bandCode);
    QCOMPARE(image[2], refDividerHigh);
    QCOMPARE(image[4], 5);
    QCOMPARE(image[5], 25);
    QCOMPARE(image[6], 34);
    QCOMPARE(image[7], 16);
    // The layout checked here has bytes 0, 3 and 8–15 zero, channel records from byte 16, and
    // zeros from 80 to 111. A 15-byte text starts at 112, and bytes from 127 on are zero.
    for (int i : {0, 3})
        QCOMPARE(image[i], 0);
    for (int i = 8; i <= 15; ++i)
        QCOMPARE(image[i], 0);
    for (int i = 80; i <= 111; ++i)
        QCOMPARE(image[i], 0);
    for (int i = 127; i <= 255; ++i)
        QCOMPARE(image[i], 0);
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const int at = ChannelRecordOffset(channel);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&image[at]), 4), record);
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&image[112]), 15), QByteArray("TORVALE COMMS  "));

    QVERIFY(pub.DataSaved);
    QCOMPARE(pub.Band.IfOffsetMHz, ifOffset);
    QCOMPARE(pub.Band.BandLowMHz, low);
    QCOMPARE(pub.Band.BandHighMHz, high);
    QCOMPARE(pub.Band.FreqBand, 3); // chosen by the caller, not by the image
}

// Band 6 has no table row, so the band code, divider and channel bytes stay zero, while the fixed
// bytes and the text are still written.
void TestRadioImage::defaultImageOfUnknownBandKeepsBandBytesZero()
{
    modPublics pub;
    BuildDefaultImage(pub, 6);
    QCOMPARE(pub.RadioImage[1], 0);
    QCOMPARE(pub.RadioImage[2], 0);
    QCOMPARE(pub.RadioImage[16], 0);
    QCOMPARE(pub.RadioImage[7], 16);
    QCOMPARE(pub.RadioImage[112], 'T');
}

// Byte 7 and channel 9's flags and code are changed first, to show that the band change resets all
// of them.
void TestRadioImage::bandChangeRewritesBandBytesAndChannels()
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    pub.Band.FreqBand = 1;
    pub.RadioImage[7] = 4;
    pub.RadioImage[ChannelRecordOffset(9) + 2] = 0x0E; // disabled, INV DCS
    pub.RadioImage[ChannelRecordOffset(9) + 3] = 82;

    // ApplyBandChange sets all four BandState fields from the new band's table row, FreqBand
    // included.
    ApplyBandChange(pub.RadioImage, pub.Band, 3);

    QCOMPARE(pub.Band.FreqBand, 3);
    QCOMPARE(pub.Band.IfOffsetMHz, -45);
    QCOMPARE(pub.Band.BandLowMHz, 450.0F);
    QCOMPARE(pub.Band.BandHighMHz, 470.0F);
    QCOMPARE(pub.RadioImage[1], 4);
    QCOMPARE(pub.RadioImage[2], 4);
    QCOMPARE(pub.RadioImage[7], 16);
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const int at = ChannelRecordOffset(channel);
        // Band 3's default record starts 129, 225, which is 0x81E1, the frequency word of 460.6125
        // MHz.
        QCOMPARE(pub.RadioImage[at], 129);
        QCOMPARE(pub.RadioImage[at + 1], 225);
        QCOMPARE(pub.RadioImage[at + 2], 1);
        QCOMPARE(pub.RadioImage[at + 3], 0);
    }
}

// Marks a spread of bytes outside the band-dependent set and clears DataSaved, then checks that
// the band change touches none of them.
void TestRadioImage::bandChangeKeepsEverythingElse()
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    for (int i : {0, 3, 4, 5, 6, 8, 80, 111, 112, 126, 127, 200})
        pub.RadioImage[i] = quint8(0x40 + i % 64);
    pub.DataSaved = false;
    const ImageBytes before = pub.RadioImage;

    ApplyBandChange(pub.RadioImage, pub.Band, 0);

    for (int i : {0, 3, 4, 5, 6, 8, 80, 111, 112, 126, 127, 200})
        QCOMPARE(pub.RadioImage[i], before[i]);
    QVERIFY(!pub.DataSaved);
}

QTEST_GUILESS_MAIN(TestRadioImage)
#include "tst_radioimage.moc"
