#pragma once

#include <QString>

class Dialogs;
class SerialLink;

// Opens and closes the port once. On failure shows ShowPortOpenError and
// returns false.
bool TestRadioPort(SerialLink &link, Dialogs &dialogs, const QString &portText);

// "Error Opening Com Port", OK only, the application title.
void ShowPortOpenError(Dialogs &dialogs);
