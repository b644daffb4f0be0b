#include "SendToRadio.h"

#include "ChildWindows.h"
#include "HistoryFault.h"
#include "HistoryKeepingSink.h"
#include "RadioExchange.h"
#include "SendExchange.h"
#include "TransferContext.h"
#include "WindowTransferSink.h"
#include "modPublics.h"

void SendToRadio(TransferContext &transfer)
{
    AppContext &app = transfer.app;
    app.children.CloseOtherForms(QString());
    WindowTransferSink sink(app.dialogs, app.children);
    HistoryKeepingSink keeping(sink, app.pub.Band.FreqBand);
    RadioExchange exchange{app.pub, transfer.link, transfer.Timer1, keeping};
    SendExchange(exchange);
    TellHistoryFault(app, keeping.error());
}
