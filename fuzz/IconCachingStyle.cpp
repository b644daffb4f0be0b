/*
 * Serves each standard icon from a per-style cache, asking the proxy's base style only the first
 * time that icon kind is requested.
 */
#include "IconCachingStyle.h"

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    auto known = m_icons.find(icon);
    // The key is the icon kind alone, so later calls get the first icon whatever option or widget
    // they pass.
    if (known == m_icons.end())
        known = m_icons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
    return *known;
}
