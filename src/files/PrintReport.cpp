#include "PrintReport.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "FileHelpTopics.h"
#include "PdfFileOutput.h"
#include "PrintWindows.h"
#include "modPublics.h"

#include <QDir>
#include <QPrinter>

namespace {

// A print that fails must not pass for one that went out.
void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer, const QString &reason)
{
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("The file %1 could not be written.")
                                    .arg(QDir::toNativeSeparators(printer.outputFileName()))
                              : QStringLiteral("The printer %1 did not accept it.").arg(printer.printerName());
    const QString because = reason.isEmpty() ? QString() : QStringLiteral("\n") + reason;
    dialogs.message(QStringLiteral("The report could not be printed.\n") + where + because, MsgButtons::Ok,
                    MsgIcon::Critical);
}

} // namespace

void PrintReport(AppContext &app)
{
    app.children.CloseOtherForms(QString());
    QPrinter printer(QPrinter::HighResolution);
    if (app.dialogs.choosePrinter(printer)) {
        PdfFileOutput pdf(printer);
        const bool printed = PrintWindows(app.children, printer,
                                          {{SysDataWindowName, [&app] { return ShowSysData(app); }},
                                           {ChanDataWindowName, [&app] { return ShowChanData(app); }}});
        const QString notPlaced = printed ? pdf.commit() : QString();
        if (!printed || !notPlaced.isEmpty())
            ReportPrintFailure(app.dialogs, printer, notPlaced);
    }
    app.pub.HelpTopic = FileHelpTopic::About;
}
