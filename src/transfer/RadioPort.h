#pragma once

#include <QString>

class Dialogs;
class SerialLink;

// The line settings of the radio's programming port.
inline const QString RadioLineSettings = QStringLiteral("9600,N,8,1");

// Opens the link on the port number held as text ("1" to "8"): port number,
// line settings, open, one byte a read. False when any step fails; it shows
// no message itself.
bool OpenRadioPort(SerialLink &link, const QString &portText);

// Closes the link if it is open; never fails.
void CloseRadioPort(SerialLink &link);

// Opens and closes the port once. On failure shows ShowPortOpenError and
// returns false.
bool TestRadioPort(SerialLink &link, Dialogs &dialogs, const QString &portText);

// "Error Opening Com Port", OK only, the application title; its details say
// which device the port text stands for, why the link did not open it and
// what to do.
void ShowPortOpenError(Dialogs &dialogs, const SerialLink &link, const QString &portText);
