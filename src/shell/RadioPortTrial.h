#pragma once

#include <QSerialPort>
#include <QString>

class Dialogs;
class SerialLink;

// Opens and closes the port once. On failure shows ShowPortOpenError and
// returns false.
bool TestRadioPort(SerialLink &link, Dialogs &dialogs, const QString &portText);

// "Error Opening Com Port", OK only, the application title; its details say
// which device the port text stands for, why the link did not open it and
// what to do.
void ShowPortOpenError(Dialogs &dialogs, const QString &portText, QSerialPort::SerialPortError error);
