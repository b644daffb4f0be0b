/*
 * Prints the report to a printer the user chooses, after closing the other child windows. A
 * failure from PrintReportPages is reported, and the help topic returns to About whether or not
 * the user printed.
 */
#include "PrintReport.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "ReportPages.h"
#include "modPublics.h"

#include <QPrinter>

void PrintReport(AppContext &app)
{
    app.children.CloseOtherForms(QString());
    QPrinter printer(QPrinter::HighResolution);
    if (app.dialogs.choosePrinter(printer)) {
        if (const std::optional<QString> failure = PrintReportPages(app, printer))
            ReportPrintFailure(app.dialogs, printer, *failure);
    }
    app.pub.HelpTopic = FileHelpTopic::About;
}
