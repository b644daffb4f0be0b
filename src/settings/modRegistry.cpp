#include "modRegistry.h"

#include "BandPlan.h"
#include "CheckedSettingsChange.h"
#include "modPublics.h"

#include <QSettings>

namespace modRegistry {

namespace {
QSettings Store()
{
    return QSettings(QStringLiteral("KLV480"), QStringLiteral("KLV480"));
}

QString Path(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    // A value that is not text (a list written by hand, say) reads as its
    // text form, or as empty, and never fails.
    return Store().value(Path(section, key), defaultValue).toString();
}

void SaveSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings store = Store();
    // Storing the value already there would rewrite and flush the whole file
    // for nothing, as after every Receive of a radio in the stored band.
    if (store.contains(Path(section, key)) && store.value(Path(section, key)).toString() == value)
        return;
    const QString error = ChangeSettingsChecked(
        store, [&](QSettings &settings) { settings.setValue(Path(section, key), value); });
    // The settings only remember the last port and band: the work in hand
    // goes on, and the next start reads the values stored before.
    if (!error.isEmpty())
        qWarning("KLV480: the setting %s could not be stored: %s", qPrintable(Path(section, key)), qPrintable(error));
}

void RemoveSetting(const QString &section, const QString &key)
{
    QSettings store = Store();
    store.remove(Path(section, key));
    store.sync();
}

void SaveBand(qint16 band)
{
    SaveSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QString::number(band));
}

void SavePort(const QString &portText)
{
    SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Port"), portText);
}

} // namespace modRegistry

void LoadSettings(modPublics &pub)
{
    pub.ComPortText = modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Port"), QStringLiteral("1"));

    bool isNumber = false;
    const int band =
        modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("1"))
            .trimmed()
            .toInt(&isNumber);
    pub.Band.FreqBand = static_cast<qint16>(isNumber && IsValidBand(band) ? band : DefaultBand);
}
