#include "TitleBarIconCache.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

QImage Picture(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestTitleBarIconCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheChosenStyle_data();
    void keepsTheChosenStyle();
    void givesEachButtonItsOwnPicture();
};

void TestTitleBarIconCache::keepsTheChosenStyle_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// The user's style (from -style, the desktop or the default) stays the one
// that draws every window.
void TestTitleBarIconCache::keepsTheChosenStyle()
{
    QFETCH(QString, chosen);
    QApplication::setStyle(chosen);
    UseTitleBarIconCache();
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), chosen.toLower());
}

// Each title-bar button, asked for twice, shows what the style itself draws
// for it, and other pictures pass through untouched.
void TestTitleBarIconCache::givesEachButtonItsOwnPicture()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    TitleBarIconCache cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMenuButton, QStyle::SP_MessageBoxWarning}) {
        const QImage expected = Picture(plain->standardIcon(icon));
        QVERIFY(!expected.isNull());
        QCOMPARE(Picture(cached.standardIcon(icon)), expected);
        QCOMPARE(Picture(cached.standardIcon(icon)), expected);
    }
}

QTEST_MAIN(TestTitleBarIconCache)
#include "tst_titlebariconcache.moc"
