#pragma once

#include <QString>

struct modPublics;

// The per-user settings store: application "KLV480", text values by section
// and key. On Linux the file is KLV480/KLV480.conf in the user's config folder.
namespace modRegistry {

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue);
void SaveSetting(const QString &section, const QString &key, const QString &value);
// Removes the key, so that reading it gives its default again.
void RemoveSetting(const QString &section, const QString &key);

// The band index as decimal text, at "FreqBand" / "Band".
void SaveBand(qint16 band);
// The chosen port text, at "ComPort" / "Port".
void SavePort(const QString &portText);

} // namespace modRegistry

// Reads ComPortText and FreqBand. A stored band that is no whole number from
// 0 to 5 gives band 1; a port text is kept as it is, whatever it holds.
void LoadSettings(modPublics &pub);
