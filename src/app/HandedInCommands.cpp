/*
 * Builds the main window's MainCommands by binding the file, editor, clipboard, print and transfer
 * functions to the window's AppContext, its Timer1 and the serial link. The lambdas capture these
 * by reference, so main, link and the context must outlive the commands that are returned. Each
 * transfer builds a fresh TransferContext from those three objects for that run only. The radio
 * history window gets its own command set, built once together with the main set; its open and
 * send commands go through main.runGuarded.
 */
#include "HandedInCommands.h"

#include "ChannelClipboardCommands.h"
#include "ChannelCsvCommands.h"
#include "DataFileCommands.h"
#include "EditorCommands.h"
#include "NewHistoryOnReplace.h"
#include "PrintPreview.h"
#include "PrintReport.h"
#include "RadioHistoryCommand.h"
#include "RadioPort.h"
#include "RadioPortTrial.h"
#include "ReceiveFromRadio.h"
#include "SendToRadio.h"
#include "TransferContext.h"
#include "frmFleet.h"
#include "frmMain.h"

#include <QDesktopServices>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The radio history window's commands, each run as a menu command is.
HistoryWindowCommands HistoryCommands(frmMain &main, SerialLink &link)
{
    AppContext &context = main.context();
    QTimer &timer1 = main.Timer1();
    HistoryWindowCommands commands;
    commands.open = [&main, &context](const QString &path) {
        main.runGuarded([&context, &path] { OpenDataFileAt(context, path); });
    };
    // The TransferContext is built inside the guarded call, so it lives only for this one send of
    // the given image and band.
    commands.send = [&main, &context, &link, &timer1](const ImageBytes &image, int band) {
        main.runGuarded([&] {
            TransferContext transfer{context, link, timer1};
            SendImageToRadio(transfer, image, band);
        });
    };
    // The folder is made first, so a history folder that does not exist yet can still be opened in
    // the desktop's file manager.
    commands.showFolder = [](const QString &folder) {
        QDir().mkpath(folder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    return commands;
}

// A log of the day in the documents folder, which every user can write.
QString DefaultFleetLog()
{
    // The file name carries today's date in ISO form (year-month-day), so every run on the same
    // day gets the same log path.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("klv480-fleet-%1.log").arg(QDate::currentDate().toString(Qt::ISODate)));
}

} // namespace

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
    // The history commands are built once, here, and copied into the capture; every later opening
    // of the history window uses that same set.
    commands.radioHistory = [&context, history = HistoryCommands(main, link)] { ShowRadioHistory(context, history); };
    commands.copyChannels = [&context] { CopyChannels(context); };
    commands.pasteChannels = [&context] { PasteChannels(context); };
    commands.print = [&context] { PrintReport(context); };
    commands.printPreview = [&context] { PrintPreview(context); };
    commands.showSysData = [&context] { ShowSysData(context); };
    commands.showChanData = [&context] { ShowChanData(context); };
    // A new TransferContext for each send binds the shared state, the link and timer1 for that
    // send alone.
    commands.send = [&context, &link, &timer1] {
        TransferContext transfer{context, link, timer1};
        SendToRadio(transfer);
    };
    commands.receive = [&context, &link, &timer1] {
        TransferContext transfer{context, link, timer1};
        // Declared before the receive, so the object lives across all of ReceiveFromRadio and ends
        // only when the lambda returns.
        const NewHistoryOnReplace newHistory(context.edits, context.pub);
        ReceiveFromRadio(transfer);
    };
    commands.programFleet = [&main, &context, &link] {
        // The factory is handed to children.show under frmFleet::Name and is not run here. It
        // builds the fleet window with a wrapper around main.runGuarded and the day's log path.
        context.children.show(frmFleet::Name, [&main, &context, &link] {
            return new frmFleet(
                context, link, [&main](const std::function<void()> &run) { return main.runGuarded(run); },
                DefaultFleetLog());
        });
    };
    commands.testRadioPort = [&context, &link](const QString &portText) {
        // The link is closed first, so the port in portText is tried without a port left open by
        // an earlier use.
        CloseRadioPort(link);
        return TestRadioPort(link, context.dialogs, portText);
    };
    return commands;
}
