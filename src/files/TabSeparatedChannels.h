#pragma once

#include <QByteArray>
#include <QString>

// A channel list as a spreadsheet takes it from the clipboard: the same
// header and records, tab-separated, one line each. A field that holds a
// tab, a quote or a line break is quoted, its quotes doubled.
QString TabSeparatedChannels(const QByteArray &channelList);
