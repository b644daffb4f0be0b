#include "HandedInCommands.h"

#include "ChannelClipboardCommands.h"
#include "ChannelCsvCommands.h"
#include "DataFileCommands.h"
#include "EditorCommands.h"
#include "NewHistoryOnReplace.h"
#include "PrintPreview.h"
#include "PrintReport.h"
#include "RadioPort.h"
#include "RadioPortTrial.h"
#include "ReceiveFromRadio.h"
#include "SendToRadio.h"
#include "TransferContext.h"
#include "frmMain.h"

// One line per command; a command not handed in does nothing when chosen.
MainCommands HandedInCommands(frmMain &main, SerialLink &link)
{
    AppContext &context = main.context();
    QTimer &timer1 = main.Timer1();
    MainCommands commands;
    commands.open = [&context] { OpenDataFile(context); };
    commands.save = [&context] { SaveDataFile(context); };
    commands.importChannels = [&context] { ImportChannels(context); };
    commands.exportChannels = [&context] { ExportChannels(context); };
    commands.copyChannels = [&context] { CopyChannels(context); };
    commands.pasteChannels = [&context] { PasteChannels(context); };
    commands.print = [&context] { PrintReport(context); };
    commands.printPreview = [&context] { PrintPreview(context); };
    commands.showSysData = [&context] { ShowSysData(context); };
    commands.showChanData = [&context] { ShowChanData(context); };
    commands.send = [&context, &link, &timer1] {
        TransferContext transfer{context, link, timer1};
        SendToRadio(transfer);
    };
    commands.receive = [&context, &link, &timer1] {
        TransferContext transfer{context, link, timer1};
        const NewHistoryOnReplace newHistory(context.history, context.pub);
        ReceiveFromRadio(transfer);
    };
    commands.testRadioPort = [&context, &link](const QString &portText) {
        CloseRadioPort(link);
        return TestRadioPort(link, context.dialogs, portText);
    };
    return commands;
}
