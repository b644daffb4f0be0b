#pragma once

#include <QHash>
#include <QProxyStyle>

// The application's style with the pictures of a child window's title-bar
// buttons made once. The style would make them anew for every child window
// that opens, the progress window of each transfer included, and that is a
// third of what building such a window costs.
class TitleBarIconCache : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<StandardPixmap, QIcon> m_icons;
};

// Puts the cache in front of the style the application has chosen, the
// user's choice included.
void UseTitleBarIconCache();
