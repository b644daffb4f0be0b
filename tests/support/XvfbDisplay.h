#pragma once

#include <QProcess>
#include <QString>

// An X display of the test's own: Xvfb on a display number it finds free
// itself, started without resets (a reset when the last client leaves would
// refuse the next one). Made before the application, which it points at the
// display through DISPLAY and the xcb platform. Without Xvfb the application
// stays offscreen and whyNot() says why.
class XvfbDisplay
{
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    bool running() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }

private:
    QProcess m_server;
    QString m_whyNot;
};
