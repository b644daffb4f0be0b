/*
 * Table test for PlacePictures, which stacks pictures down pages of a given size with a gap
 * between them. A picture moves to a new page when it does not fit below the last one, and shrinks
 * with its shape kept when it is larger than a page. The operator== and toString below let
 * QCOMPARE compare lists of PlacedPicture and print them when they differ.
 */
#include "ReportLayout.h"

#include <QTest>

// Needed so the list columns can be added and fetched.
Q_DECLARE_METATYPE(QList<QSizeF>)
Q_DECLARE_METATYPE(QList<PlacedPicture>)

bool operator==(const PlacedPicture &a, const PlacedPicture &b)
{
    // Only the page and the target rectangle are compared.
    return a.page == b.page && a.target == b.target;
}

char *toString(const PlacedPicture &p)
{
    return QTest::toString(QStringLiteral("page %1 at %2,%3 size %4x%5")
                               .arg(p.page)
                               .arg(p.target.x())
                               .arg(p.target.y())
                               .arg(p.target.width())
                               .arg(p.target.height()));
}

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
};

void TestReportLayout::place_data()
{
    // A page of 100 by 200 units, a gap of 10.
    QTest::addColumn<QList<QSizeF>>("sizes");
    QTest::addColumn<QList<PlacedPicture>>("placed");
    QTest::newRow("both fit one page")
        << QList<QSizeF>{{80, 60}, {100, 100}}
        << QList<PlacedPicture>{{0, QRectF(0, 0, 80, 60)}, {0, QRectF(0, 70, 100, 100)}};
    // 90 + 10 + 100 = 200, exactly the page height, so the second still fits.
    QTest::newRow("exactly filling the page")
        << QList<QSizeF>{{50, 90}, {50, 100}}
        << QList<PlacedPicture>{{0, QRectF(0, 0, 50, 90)}, {0, QRectF(0, 100, 50, 100)}};
    // 120 + 10 + 90 = 220 > 200, so the second starts a new page at the top.
    QTest::newRow("second on a page of its own")
        << QList<QSizeF>{{50, 120}, {50, 90}}
        << QList<PlacedPicture>{{0, QRectF(0, 0, 50, 120)}, {1, QRectF(0, 0, 50, 90)}};
    // The width must halve, 200 to 100, so the height halves too: 50 to 25.
    QTest::newRow("too wide: shrunk keeping its shape")
        << QList<QSizeF>{{200, 50}} << QList<PlacedPicture>{{0, QRectF(0, 0, 100, 25)}};
    QTest::newRow("too tall: shrunk keeping its shape")
        << QList<QSizeF>{{40, 400}} << QList<PlacedPicture>{{0, QRectF(0, 0, 20, 200)}};
    // 300 x 600 shrinks by a third to 100 x 200, a whole page, so it cannot follow the first
    // picture and takes page 1.
    QTest::newRow("shrunk picture after another")
        << QList<QSizeF>{{100, 30}, {300, 600}}
        << QList<PlacedPicture>{{0, QRectF(0, 0, 100, 30)}, {1, QRectF(0, 0, 100, 200)}};
}

void TestReportLayout::place()
{
    QFETCH(QList<QSizeF>, sizes);
    QFETCH(QList<PlacedPicture>, placed);
    QCOMPARE(PlacePictures(sizes, QSizeF(100, 200), 10), placed);
}

QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
