#include "DefaultImage.h"

#include <QTest>

class TestRadioImage : public QObject
{
    Q_OBJECT

private slots:
    void defaultChecksum_data();
    void defaultChecksum();
};

void TestRadioImage::defaultChecksum_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("checksum");
    QTest::newRow("band 0") << 0 << 167;
    QTest::newRow("band 1") << 1 << 8;
    QTest::newRow("band 2") << 2 << 228;
    QTest::newRow("band 3") << 3 << 132;
    QTest::newRow("band 4") << 4 << 156;
    QTest::newRow("band 5") << 5 << 92;
}

void TestRadioImage::defaultChecksum()
{
    QFETCH(int, band);
    QFETCH(int, checksum);
    modPublics pub;
    BuildDefaultImage(pub, band);
    QCOMPARE(ImageChecksum(pub.RadioImage), checksum);
}

QTEST_GUILESS_MAIN(TestRadioImage)
#include "tst_radioimage.moc"
