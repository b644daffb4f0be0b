#include "PrintReport.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "FileHelpTopics.h"
#include "PrintWindows.h"
#include "modPublics.h"

#include <QDir>
#include <QPrinter>

namespace {

// A print that fails must not pass for one that went out.
void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer)
{
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("The file %1 could not be written.")
                                    .arg(QDir::toNativeSeparators(printer.outputFileName()))
                              : QStringLiteral("The printer %1 did not accept it.").arg(printer.printerName());
    dialogs.message(QStringLiteral("The report could not be printed.\n") + where, MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace

void PrintReport(AppContext &app)
{
    app.children.CloseOtherForms(QString());
    QPrinter printer(QPrinter::HighResolution);
    if (app.dialogs.choosePrinter(printer)) {
        const bool printed = PrintWindows(app.children, printer,
                                          {{SysDataWindowName, [&app] { return ShowSysData(app); }},
                                           {ChanDataWindowName, [&app] { return ShowChanData(app); }}});
        if (!printed)
            ReportPrintFailure(app.dialogs, printer);
    }
    app.pub.HelpTopic = FileHelpTopic::About;
}
