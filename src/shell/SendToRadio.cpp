/*
 * Runs the Send command and its variant for a restored setup. Both go through SendNamedBy, which
 * closes child windows, sends with history through a window sink and reports any history fault.
 * SendImageToRadio swaps the given bytes into the image in memory for the length of the send.
 */
#include "SendToRadio.h"

#include "ChildWindows.h"
#include "HistoryFault.h"
#include "HistorySettings.h"
#include "RadioExchange.h"
#include "SendWithHistory.h"
#include "TransferContext.h"
#include "WindowTransferSink.h"
#include "modPublics.h"

#include <utility>

namespace {

void SendNamedBy(TransferContext &transfer, int band)
{
    AppContext &app = transfer.app;
    app.children.CloseOtherForms(QString());
    WindowTransferSink sink(app.dialogs, app.children);
    RadioExchange exchange{app.pub, transfer.link, transfer.Timer1, sink};
    TellHistoryFault(app, SendWithHistory(exchange, band, KeepOldSetupBeforeSending()).historyError);
}

} // namespace

void SendToRadio(TransferContext &transfer)
{
    SendNamedBy(transfer, transfer.app.pub.Band.FreqBand);
}

void SendImageToRadio(TransferContext &transfer, const ImageBytes &image, int band)
{
    ImageBytes &inMemory = transfer.app.pub.RadioImage;
    const ImageBytes kept = std::exchange(inMemory, image);
    SendNamedBy(transfer, band);
    // Put back after the send whatever its outcome, since SendNamedBy returns nothing to check.
    inMemory = kept;
}
