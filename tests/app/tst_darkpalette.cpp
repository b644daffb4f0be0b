#include "EveryWindow.h"
#include "TestSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <functional>

namespace {

// A dark desktop as Fusion's own dark scheme paints it, every role set.
QPalette DarkPalette()
{
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xf0, 0xf0, 0xf0), dim(0x99, 0x99, 0x99);
    QPalette palette(window);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::WindowText, disabled ? dim : text);
        palette.setColor(group, QPalette::Text, disabled ? dim : text);
        palette.setColor(group, QPalette::ButtonText, disabled ? dim : text);
        palette.setColor(group, QPalette::PlaceholderText, dim);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(0x50, 0x50, 0x50) : QColor(0x2f, 0x65, 0xca));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0x6a, 0xb0, 0xf0));
    }
    return palette;
}

double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a widget's text and what lies under it:
// the widget is drawn with its text and without it, and every pixel that
// differs is text. 0 when it draws no text.
double TextContrast(QWidget *widget, const std::function<void()> &removeText)
{
    const QImage with = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    removeText();
    const QImage without = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double strongest = 0;
    for (int y = 0; y < std::min(with.height(), without.height()); ++y) {
        for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest = std::max(strongest, Contrast(with.pixel(x, y), without.pixel(x, y)));
        }
    }
    return strongest;
}

struct ShownText
{
    QWidget *widget;
    QString what;
    bool dim; // disabled, or a stored value shown in grey in place of an entry
    std::function<void()> remove;
};

// Every text a window shows, with the way to take it away.
QList<ShownText> ShownTexts(QWidget *window)
{
    QList<ShownText> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        const QString name = w->objectName();
        const bool off = !w->isEnabled();
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            texts.append({w, name, off, [label] { label->setText(QString()); }});
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            texts.append({w, name, off, [button] { button->setText(QString()); }});
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->text().isEmpty())
            texts.append({w, name, off, [edit] { edit->setText(QString()); }});
        else if (auto *list = qobject_cast<QComboBox *>(w); list && list->currentIndex() >= 0)
            texts.append({w, name, off, [list] { list->setItemText(list->currentIndex(), QString()); }});
        else if (list && !list->placeholderText().isEmpty())
            texts.append({w, name + QStringLiteral(" stored value"), true,
                          [list] { list->setPlaceholderText(QString()); }});
        else if (auto *items = qobject_cast<QListWidget *>(w); items && items->count() > 0)
            texts.append({w, name, off, [items] { items->clear(); }});
        else if (auto *text = qobject_cast<QTextEdit *>(w); text && !text->toPlainText().isEmpty())
            texts.append({w, name, off, [text] { text->clear(); }});
        else if (auto *frame = qobject_cast<QGroupBox *>(w); frame && !frame->title().isEmpty())
            texts.append({w, name, off, [frame] { frame->setTitle(QString()); }});
        else if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            texts.append({w, QStringLiteral("caption"), off, [sub] { sub->setWindowTitle(QString()); }});
        else if (auto *menus = qobject_cast<QMenuBar *>(w)) {
            texts.append({w, QStringLiteral("menu bar"), off, [menus] {
                              for (QAction *menu : menus->actions())
                                  menu->setText(QString());
                          }});
        }
    }
    return texts;
}

// Readable text: 4.5 to 1 as for body text; 3 to 1 for text meant to be dim.
constexpr double Readable = 4.5;
constexpr double ReadableDim = 3.0;

// The outline of a picture on a background: the share of the picture's edge
// pixels where the picture stands out from it by at least 3 to 1, right at
// the edge or one pixel inside (a dark rim around a light face shows too).
double OutlineVisible(const QImage &picture, QColor background)
{
    QImage onBackground(picture.size(), QImage::Format_RGB32);
    onBackground.fill(background);
    QPainter(&onBackground).drawImage(0, 0, picture);
    const auto opaque = [&picture](int x, int y) {
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && qAlpha(picture.pixel(x, y)) >= 128;
    };
    int edge = 0, visible = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            ++edge;
            bool standsOut = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (opaque(x + dx, y + dy)
                        && Contrast(onBackground.pixel(x + dx, y + dy), background.rgb()) >= 3.0)
                        standsOut = true;
                }
            }
            visible += standsOut ? 1 : 0;
        }
    }
    return edge == 0 ? 0.0 : double(visible) / edge;
}

} // namespace

// On a dark desktop every text stays readable and every picture visible.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void textIsReadable_data();
    void textIsReadable();
    void checkFindsDarkTextOnDark();
    void picturesStandOut_data();
    void picturesStandOut();
};

void TestDarkPalette::initTestCase()
{
    UseTemporarySettings();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    // The check is of colours, so it measures on the fonts the build installs:
    // where other fonts are present, "Courier" can resolve to a hairline face
    // whose strokes never reach full colour, whatever the palette.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("DejaVu Sans Mono"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
}

void TestDarkPalette::textIsReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("outsideValues");
    for (const QString &name : EveryWindow::names())
        QTest::newRow(qPrintable(name)) << name << false;
    // Values from a data file that the lists have no entry for, shown in grey.
    QTest::newRow("SysData, values off the lists") << "SysData" << true;
    QTest::newRow("ChanData, values off the lists") << "ChanData" << true;
}

void TestDarkPalette::textIsReadable()
{
    QFETCH(QString, window);
    QFETCH(bool, outsideValues);
    EveryWindow windows;
    if (outsideValues) {
        ImageBytes &image = windows.fixture.pub.RadioImage;
        image[ImageOffset::ScanSpeed] = 99;
        image[ImageOffset::CtcssDwell] = 0;
        image[16 + 2] = 0x0F; // squelch type 7
        image[20 + 2] = 0x03; // CTCSS...
        image[20 + 3] = 200;  // ...with a code past its list
    }
    QWidget *shown = windows.open(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));

    int checked = 0;
    for (const ShownText &text : ShownTexts(shown)) {
        const double contrast = TextContrast(text.widget, text.remove);
        if (contrast == 0)
            continue; // nothing drawn: a picture-only button
        ++checked;
        QVERIFY2(contrast >= (text.dim ? ReadableDim : Readable),
                 qPrintable(QStringLiteral("%1: %2 to 1").arg(text.what).arg(contrast, 0, 'f', 2)));
    }
    QVERIFY(checked > 0);
}

// A label in the window's text colour passes; one drawn dark on the dark
// window does not.
void TestDarkPalette::checkFindsDarkTextOnDark()
{
    QLabel label(QStringLiteral("Squelch Type"));
    label.show();
    QVERIFY(TextContrast(&label, [&label] { label.setText(QString()); }) >= Readable);
    label.setText(QStringLiteral("Squelch Type"));
    QPalette unreadable = label.palette();
    unreadable.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    label.setPalette(unreadable);
    QVERIFY(TextContrast(&label, [&label] { label.setText(QString()); }) < ReadableDim);
}

void TestDarkPalette::picturesStandOut_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QColor>("background");
    QDirIterator pictures(QStringLiteral(":/pictures"));
    QStringList paths;
    while (pictures.hasNext())
        paths << pictures.next();
    QVERIFY(paths.size() >= 9);
    paths.sort();
    for (const QString &path : std::as_const(paths)) {
        QTest::addRow("%s on dark", qPrintable(path)) << path << DarkPalette().color(QPalette::Window);
        QTest::addRow("%s on light", qPrintable(path)) << path << QColor(0xef, 0xef, 0xef);
    }
}

// Most of each picture's outline stands out, so that its shape shows on a
// dark desktop as on a light one.
void TestDarkPalette::picturesStandOut()
{
    QFETCH(QString, picture);
    QFETCH(QColor, background);
    const int size = picture.endsWith(QStringLiteral("splash.svg")) ? 160 : 32;
    const QImage image = QIcon(picture).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    const double visible = OutlineVisible(image, background);
    QVERIFY2(visible >= 0.75, qPrintable(QString::number(visible, 'f', 2)));
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
