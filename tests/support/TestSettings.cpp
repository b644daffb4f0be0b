/*
 * Points QSettings at a temporary folder that lives as long as the process, through
 * XDG_CONFIG_HOME, and empties the program's store there.
 */
#include "TestSettings.h"

#include <QSettings>
#include <QTemporaryDir>

void UseTemporarySettings()
{
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    ClearSettings();
}

void ClearSettings()
{
    QSettings store(QStringLiteral("KLV480"), QStringLiteral("KLV480"));
    store.clear();
    store.sync();
}
