#include "ReportPages.h"

#include "AppContext.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "PrintWindows.h"

#include <QDir>
#include <QPrinter>

bool PrintReportPages(AppContext &app, QPrinter &printer)
{
    return PrintWindows(app.children, printer,
                        {{SysDataWindowName, [&app] { return ShowSysData(app); }},
                         {ChanDataWindowName, [&app] { return ShowChanData(app); }}});
}

void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer)
{
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("The file %1 could not be written.")
                                    .arg(QDir::toNativeSeparators(printer.outputFileName()))
                              : QStringLiteral("The printer %1 did not accept it.").arg(printer.printerName());
    dialogs.message(QStringLiteral("The report could not be printed.\n") + where, MsgButtons::Ok, MsgIcon::Critical);
}
