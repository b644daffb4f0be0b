/*
 * Prints the report by handing the system data and channel data editors to PrintWindows, wrapped
 * in a PdfFileOutput, and puts any failure into words for the user.
 */
#include "ReportPages.h"

#include "AppContext.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "PdfFileOutput.h"
#include "PrintWindows.h"

#include <QDir>
#include <QPrinter>

std::optional<QString> PrintReportPages(AppContext &app, QPrinter &printer)
{
    PdfFileOutput pdf(printer);
    // A printer failure returns an empty reason, because the printer gives none, and pdf's
    // destructor then restores the file name.
    if (!PrintWindows(app.children, printer,
                      {{SysDataWindowName, [&app] { return ShowSysData(app); }},
                       {ChanDataWindowName, [&app] { return ShowChanData(app); }}}))
        return QString();
    // commit returns an empty string both on success and when printing to paper.
    const QString notPlaced = pdf.commit();
    if (!notPlaced.isEmpty())
        return notPlaced;
    return std::nullopt;
}

void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer, const QString &reason)
{
    // For PDF output the message names the file, and otherwise it names the printer.
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("The file %1 could not be written.")
                                    .arg(QDir::toNativeSeparators(printer.outputFileName()))
                              : QStringLiteral("The printer %1 did not accept it.").arg(printer.printerName());
    // An empty reason adds no line at all.
    const QString because = reason.isEmpty() ? QString() : QStringLiteral("\n") + reason;
    dialogs.message(QStringLiteral("The report could not be printed.\n") + where + because, MsgButtons::Ok,
                    MsgIcon::Critical);
}
