#pragma once

#include <QString>

struct AppContext;
class QWidget;

// The names under which the editors live among the main window's child windows.
inline const QString SysDataWindowName = QStringLiteral("SysData");
inline const QString ChanDataWindowName = QStringLiteral("ChanData");

// The system data command: brings an open "System Data" window forward, or
// opens it on the image (closing every other child window). Returns the
// window's contents, whose picture is the window's client area.
QWidget *ShowSysData(AppContext &context);

// The channel data command: the same for "KLV-480 Channel Data".
QWidget *ShowChanData(AppContext &context);
