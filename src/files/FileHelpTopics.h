#pragma once

#include <QString>

// The help topics the file and print commands set.
namespace FileHelpTopic {
inline const QString About = QStringLiteral("~ABOUT");
inline const QString LoadFile = QStringLiteral("~LOAD FILE");
inline const QString SaveFile = QStringLiteral("~SAVE FILE");
} // namespace FileHelpTopic
