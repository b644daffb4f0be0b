#include "RadioPort.h"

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
