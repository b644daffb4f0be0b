#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// Every child window asks the style for its title-bar icons, which the stock
// styles decode from pictures each time: most of a fuzz run's time. This
// style decodes each once.
class IconCachingStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;

private:
    mutable QHash<StandardPixmap, QIcon> m_icons;
};
