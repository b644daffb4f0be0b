#include "PortLifeCycle.h"

#include "ChildWindows.h"
#include "RadioPort.h"
#include "TransferContext.h"
#include "modPublics.h"

void RunWithRadioPort(TransferContext &transfer, void (*exchange)(TransferContext &))
{
    transfer.app.children.CloseOtherForms(QString());
    if (!OpenRadioPort(transfer.link, transfer.app.pub.ComPortText)) {
        ShowPortOpenError(transfer.app.dialogs, transfer.link, transfer.app.pub.ComPortText);
        CloseRadioPort(transfer.link);
        return;
    }
    exchange(transfer);
    CloseRadioPort(transfer.link);
}
