#include "RadioPort.h"

#include "Dialogs.h"
#include "SerialLink.h"

bool OpenRadioPort(SerialLink &link, const QString &portText)
{
    bool isNumber = false;
    const qint16 port = portText.trimmed().toShort(&isNumber);
    if (!isNumber || !link.setPortNumber(port) || !link.setSettings(RadioLineSettings) || !link.open())
        return false;
    link.setReadLength(1);
    return true;
}

void CloseRadioPort(SerialLink &link)
{
    if (link.isOpen())
        link.close();
}

bool TestRadioPort(SerialLink &link, Dialogs &dialogs, const QString &portText)
{
    const bool opened = OpenRadioPort(link, portText);
    if (!opened)
        ShowPortOpenError(dialogs);
    CloseRadioPort(link);
    return opened;
}

void ShowPortOpenError(Dialogs &dialogs)
{
    dialogs.message(QStringLiteral("Error Opening Com Port"));
}
