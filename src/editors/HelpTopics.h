/*
 * Named section keys of the help file; the editors register them per field with HelpTopicOnFocus
 * or write one into the shared help topic directly.
 */
#pragma once

#include <QString>

// The help file's section keys that the editors make current.
namespace HelpTopics {
// Both editors put this topic back when their OK is pressed, and the system form also does so on
// closing.
inline const QString About = QStringLiteral("~ABOUT");
inline const QString FileName = QStringLiteral("~FILE NAME");
inline const QString Band = QStringLiteral("~BAND");
inline const QString ChanNum = QStringLiteral("~CHAN NUM");
inline const QString ScanSpeed = QStringLiteral("~SCAN SPEED");
inline const QString ToneTime = QStringLiteral("~TONE TIME");
inline const QString DcsTime = QStringLiteral("~DCS TIME");
inline const QString ChannelData = QStringLiteral("~CHANNEL DATA");
inline const QString Offset = QStringLiteral("~OFFSET");
inline const QString SquelchType = QStringLiteral("~SQUELCH TYPE");
inline const QString SquelchCode = QStringLiteral("~SQUELCH CODE");
} // namespace HelpTopics
