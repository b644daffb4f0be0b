#include "RadioPortTrial.h"

#include "Dialogs.h"
#include "RadioPort.h"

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
