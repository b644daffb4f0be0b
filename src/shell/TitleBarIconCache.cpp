/*
 * Wraps the application style in a proxy that keeps title-bar button icons once they are made.
 * Every other request, and any request with a style option, passes to the wrapped style.
 * UseTitleBarIconCache installs the proxy over a fresh copy of the current style.
 */
#include "TitleBarIconCache.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

bool IsTitleBarButton(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

} // namespace

QIcon TitleBarIconCache::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // With an option the picture may depend on it; child windows ask without.
    if (option || !IsTitleBarButton(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    const auto made = m_icons.constFind(icon);
    if (made != m_icons.constEnd())
        return *made;
    // On the first request for a button, the icon is made by the wrapped style, stored, and the
    // stored copy is returned.
    return *m_icons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
}

void UseTitleBarIconCache()
{
    // A style name the factory cannot create leaves the current style in place.
    if (QStyle *chosen = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new TitleBarIconCache(chosen));
}
