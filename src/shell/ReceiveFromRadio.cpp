#include "ReceiveFromRadio.h"

#include "ChildWindows.h"
#include "RadioExchange.h"
#include "ReceiveExchange.h"
#include "TransferContext.h"
#include "WindowTransferSink.h"

void ReceiveFromRadio(TransferContext &transfer)
{
    transfer.app.children.CloseOtherForms(QString());
    WindowTransferSink sink(transfer.app.dialogs, transfer.app.children);
    RadioExchange exchange{transfer.app.pub, transfer.link, transfer.Timer1, sink};
    ReceiveExchange(exchange);
}
