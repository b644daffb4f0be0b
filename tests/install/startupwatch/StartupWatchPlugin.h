#pragma once

#include <QGenericPlugin>

// Loaded into any Qt program by QT_QPA_GENERIC_PLUGINS=klv480startupwatch
// with this plugin's folder on QT_PLUGIN_PATH; the program itself knows
// nothing of it.
class StartupWatchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startupwatch.json")

public:
    QObject *create(const QString &name, const QString &parameters) override;
};
