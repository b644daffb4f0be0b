#pragma once

#include <QString>

// Where an installation puts what comes with the program, found from the
// installed program's own folder, so that an installation under any prefix
// (or unpacked from a package anywhere) finds it.
QString InstalledDataFolder(const QString &programFolder);   // <prefix>/share/klv480
QString InstalledHelperFolder(const QString &programFolder); // <prefix>/libexec/klv480
