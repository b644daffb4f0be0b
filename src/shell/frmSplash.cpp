/*
 * Builds the start-up window: a logo on the left, and the product name and version stacked on the
 * right. The window is sized to its layout, centred on the primary screen, and given a single-shot
 * timer that calls finish after 2000 ms. A double-click or a key that types a character calls the
 * same finish. Because the m_finished guard lets only the first call act, the window is hidden,
 * done is emitted and the window is closed just once, whichever path comes first.
 */
#include "frmSplash.h"

#include "Dialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int SplashMilliseconds = 2000;
constexpr int PictureSize = 160;
} // namespace

QString SplashVersionText(int major, int minor, int revision)
{
    // A negative major brings its own minus sign from QString::number, so the space is dropped:
    // major -1, minor 0, revision 2 reads "Version -1.0.2".
    const QString sign = major < 0 ? QString() : QStringLiteral(" ");
    return QStringLiteral("Version ") + sign + QString::number(major) + u'.' + QString::number(minor) + u'.' +
           QString::number(revision);
}

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(new QLabel), m_productName(new QLabel),
      m_version(new QLabel)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ApplicationTitle);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);

    m_picture->setObjectName(QStringLiteral("imgLogo"));
    m_picture->setPixmap(QIcon(QStringLiteral(":/pictures/splash.svg")).pixmap(PictureSize, PictureSize));

    m_productName->setObjectName(QStringLiteral("lblProductName"));
    m_productName->setText(ApplicationTitle);
    QFont serif(QStringLiteral("Times New Roman"), 36, QFont::Bold);
    serif.setStyleHint(QFont::Serif);
    m_productName->setFont(serif);

    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setText(SplashVersionText(KLV480_VERSION_MAJOR, KLV480_VERSION_MINOR, KLV480_VERSION_PATCH));
    QFont sans(QStringLiteral("Arial"), 12);
    sans.setStyleHint(QFont::SansSerif);
    m_version->setFont(sans);

    auto *texts = new QVBoxLayout;
    texts->addStretch();
    texts->addWidget(m_productName);
    texts->addWidget(m_version);
    texts->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 32, 24);
    layout->setSpacing(24);
    layout->addWidget(m_picture);
    layout->addLayout(texts);

    // The size must come from the layout before centring, or rect() would give the wrong centre to
    // subtract.
    adjustSize();
    // With no primary screen the window stays where it was placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(SplashMilliseconds);
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &frmSplash::finish);
    m_timer1.start();
}

void frmSplash::finish()
{
    // The timer, a double-click and a key can each arrive. Only the first of them acts.
    if (m_finished)
        return;
    m_finished = true;
    // The splash is out of sight before any slot connected to done runs.
    hide();
    m_timer1.stop();
    emit done();
    close();
}

void frmSplash::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted so the double-click does not travel on to a parent.
    event->accept();
    finish();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Only a key that types a character; Shift or an arrow alone does nothing.
    if (event->text().isEmpty()) {
        // Keys with no text, such as Shift or an arrow, take the base handling and leave the
        // splash up.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    finish();
}
