/*
 * Opens, closes and test-opens the radio port on a SerialLink from a port number given as text. On
 * failure it reports through Dialogs with the diagnosis of why the port would not open.
 */
#include "RadioPort.h"

#include "Dialogs.h"
#include "PortCatalog.h"
#include "PortOpenDiagnosis.h"
#include "SerialLink.h"

bool OpenRadioPort(SerialLink &link, const QString &portText)
{
    bool isNumber = false;
    // Surrounding spaces are ignored: " 3 " is port 3, while "" or "3a" fails.
    const qint16 port = portText.trimmed().toShort(&isNumber);
    // The steps run in order, and the first failure stops the rest.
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
        ShowPortOpenError(dialogs, link, portText);
    // Closed whether or not the open worked.
    CloseRadioPort(link);
    return opened;
}

void ShowPortOpenError(Dialogs &dialogs, const SerialLink &link, const QString &portText)
{
    MessageBoxRequest request;
    request.text = QStringLiteral("Error Opening Com Port");
    request.details = DescribePortOpenFailure(portText, link.openError(), portCatalog()).join(u'\n');
    dialogs.messageBox(request);
}
