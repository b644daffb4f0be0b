/*
 * Tries the radio's serial port once and reports a failure in a message box. TestRadioPort opens
 * and closes the link, and only a failed open calls ShowPortOpenError, which builds its details
 * from the port text, the link's error and the port catalog.
 */
#include "RadioPortTrial.h"

#include "Dialogs.h"
#include "PortCatalog.h"
#include "PortMenuAdvice.h"
#include "PortOpenDiagnosis.h"
#include "RadioPort.h"
#include "SerialLink.h"

bool TestRadioPort(SerialLink &link, Dialogs &dialogs, const QString &portText)
{
    const bool opened = OpenRadioPort(link, portText);
    if (!opened)
        ShowPortOpenError(dialogs, portText, link.openError());
    CloseRadioPort(link);
    return opened;
}

void ShowPortOpenError(Dialogs &dialogs, const QString &portText, QSerialPort::SerialPortError error)
{
    MessageBoxRequest request;
    request.text = QStringLiteral("Error Opening Com Port");
    // The diagnosis comes back as a list of lines, joined here into one details text.
    request.details = DescribePortOpenFailure(portText, error, portCatalog(), PortMenuAdvice()).join(u'\n');
    dialogs.messageBox(request);
}
