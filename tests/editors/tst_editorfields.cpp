/*
 * Checks the data helpers behind the editors without any window. These are the byte lists behind
 * the system data lists, setting the channel count in an image, the 15-byte name field at offset
 * 112, and the channel window's height in twips. Each test builds its own image, so nothing is
 * shared between them.
 */
#include "ChanDataLayout.h"
#include "DefaultImage.h"
#include "SysDataFields.h"

#include <QTest>

#include <cstring>

// Registering the pointer type lets a ByteList address travel in a data column.
Q_DECLARE_METATYPE(const ByteList *)

class TestEditorFields : public QObject
{
    Q_OBJECT

private slots:
    void listPositions_data();
    void listPositions();
    void channelCountSetsEnabledBitsOnly();
    void nameFieldText_data();
    void nameFieldText();
    void storedNameIsPaddedWithSpaces();
    void windowHeight_data();
    void windowHeight();
};

void TestEditorFields::listPositions_data()
{
    QTest::addColumn<const ByteList *>("list");
    QTest::addColumn<int>("firstByte");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("lastByte");
    QTest::addColumn<QString>("lastText");
    // For scan speed, bytes 5 to 20 give 16 entries running from "50mS" to "200mS".
    QTest::newRow("channels") << &ChannelCountList << 1 << " 1" << 16 << "16";
    QTest::newRow("scan speed") << &ScanSpeedList << 5 << "50mS" << 20 << "200mS";
    QTest::newRow("CTCSS dwell") << &CtcssDwellList << 25 << "250mS" << 35 << "350mS";
    QTest::newRow("DCS dwell") << &DcsDwellList << 30 << "300mS" << 45 << "450mS";
}

// Each list covers exactly its byte range, entry texts included; the bytes
// just outside have no position.
void TestEditorFields::listPositions()
{
    QFETCH(const ByteList *, list);
    QFETCH(int, firstByte);
    QFETCH(QString, firstText);
    QFETCH(int, lastByte);
    QFETCH(QString, lastText);

    const QStringList entries = ListEntries(*list);
    QCOMPARE(entries.size(), lastByte - firstByte + 1);
    QCOMPARE(entries.first(), firstText);
    QCOMPARE(entries.last(), lastText);
    QCOMPARE(ListPosition(*list, static_cast<quint8>(firstByte)), std::optional<int>(0));
    QCOMPARE(ListPosition(*list, static_cast<quint8>(lastByte)), std::optional<int>(lastByte - firstByte));
    // A byte one below or one above the range has no list position.
    QCOMPARE(ListPosition(*list, static_cast<quint8>(firstByte - 1)), std::nullopt);
    QCOMPARE(ListPosition(*list, static_cast<quint8>(lastByte + 1)), std::nullopt);
    // ListByte maps the last position back to the last byte, the inverse of ListPosition.
    QCOMPARE(ListByte(*list, entries.size() - 1), static_cast<quint8>(lastByte));
}

void TestEditorFields::channelCountSetsEnabledBitsOnly()
{
    modPublics pub;
    // The default band 1 image gives every other byte a realistic value around the flag bytes.
    BuildDefaultImage(pub, 1);
    ImageBytes &image = pub.RadioImage;
    // Other flag bits and the rest of each record must survive.
    for (int channel = 0; channel < 16; ++channel)
        image[18 + 4 * channel] = 0xF3;

    ApplyChannelCount(image, 3);
    QCOMPARE(image[7], quint8(3));
    for (int channel = 0; channel < 16; ++channel)
        QCOMPARE(image[18 + 4 * channel], quint8(channel < 3 ? 0xF3 : 0xF2));

    // Equal to byte 7: nothing happens, even where the bits disagree.
    image[18] = 0xF2;
    ApplyChannelCount(image, 3);
    QCOMPARE(image[18], quint8(0xF2));

    // Raising the count to 16 sets bit 0x01 on every record again.
    ApplyChannelCount(image, 16);
    QCOMPARE(image[7], quint8(16));
    for (int channel = 0; channel < 16; ++channel)
        QCOMPARE(image[18 + 4 * channel], quint8(0xF3));
}

void TestEditorFields::nameFieldText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("exact");
    // exact is true only when the 15 stored bytes appear unchanged. Small letters are shown in
    // capitals, and punctuation, zero bytes and high bytes as blanks.
    QTest::newRow("default") << QByteArray("TORVALE COMMS  ") << "TORVALE COMMS  " << true;
    QTest::newRow("digits and blanks") << QByteArray("  R1 2         ") << "  R1 2         " << true;
    QTest::newRow("small letters") << QByteArray("abc            ") << "ABC            " << false;
    QTest::newRow("punctuation") << QByteArray("A-B.C          ") << "A B C          " << false;
    QTest::newRow("zero bytes") << QByteArray(15, '\0') << QString(15, u' ') << false;
    QTest::newRow("high bytes") << QByteArray("\xC9TAT\xFF          ") << " TAT           " << false;
}

void TestEditorFields::nameFieldText()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(bool, exact);
    ImageBytes image{};
    // The name occupies bytes 112 to 126 of the image.
    std::memcpy(image.data() + 112, stored.constData(), 15);
    QCOMPARE(NameFieldText(image), shown);
    QCOMPARE(NameFieldShowsStoredName(image), exact);
}

void TestEditorFields::storedNameIsPaddedWithSpaces()
{
    ImageBytes image{};
    // Filling with 0xAA makes any write outside bytes 112 to 126 visible in the neighbours checked
    // below.
    image.fill(0xAA);
    StoreNameField(image, QStringLiteral("ABC"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(image.data() + 112), 15), QByteArray("ABC            "));
    QCOMPARE(image[111], quint8(0xAA));
    QCOMPARE(image[127], quint8(0xAA));
}

void TestEditorFields::windowHeight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("twips");
    // The height is 1335 twips plus 360 per channel, e.g. 1335 + 4 × 360 = 2775. Counts outside 0
    // to 16 are held at those limits, so 200 gives the sixteen-channel 7095.
    QTest::newRow("1") << 1 << 1695;
    QTest::newRow("4") << 4 << 2775;
    QTest::newRow("16") << 16 << 7095;
    QTest::newRow("0 from outside") << 0 << 1335;
    QTest::newRow("200 from outside") << 200 << 7095;
}

void TestEditorFields::windowHeight()
{
    QFETCH(int, count);
    QFETCH(int, twips);
    QCOMPARE(ChanDataOuterHeightTwips(count), twips);
}

QTEST_GUILESS_MAIN(TestEditorFields)
#include "tst_editorfields.moc"
