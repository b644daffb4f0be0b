/*
 * Runs the Receive command. It closes all child windows and exchanges with the radio through a
 * window sink; only an exchange that ends Done clears the data file path and records the received
 * image in the history.
 */
#include "ReceiveFromRadio.h"

#include "ChildWindows.h"
#include "HistoryFault.h"
#include "RadioExchange.h"
#include "RadioHistory.h"
#include "ReceiveExchange.h"
#include "TransferContext.h"
#include "WindowTransferSink.h"
#include "modPublics.h"

void ReceiveFromRadio(TransferContext &transfer)
{
    AppContext &app = transfer.app;
    app.children.CloseOtherForms(QString());
    WindowTransferSink sink(app.dialogs, app.children);
    RadioExchange exchange{app.pub, transfer.link, transfer.Timer1, sink};
    if (ReceiveExchange(exchange) != TransferOutcome::Done)
        return;
    // Cleared only after a Done exchange, so a failed or cancelled receive keeps the file path the
    // image had.
    app.pub.DataFilePath.clear();
    TellHistoryFault(app, KeepInHistory(HistoryKind::Received, app.pub.RadioImage, app.pub.Band.FreqBand).error);
}
