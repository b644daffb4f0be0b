#include "PrintPreview.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "ReportPages.h"
#include "modPublics.h"

#include <QPrinter>

void PrintPreview(AppContext &app)
{
    app.children.CloseOtherForms(QString());
    QPrinter printer(QPrinter::HighResolution);
    // The pages are drawn afresh for every showing; what counts is the last
    // drawing, the one for the printer when the user prints.
    std::optional<QString> failure;
    const bool printed = app.dialogs.previewPrint(
        printer, [&app, &failure](QPrinter &target) { failure = PrintReportPages(app, target); });
    if (printed && failure)
        ReportPrintFailure(app.dialogs, printer, *failure);
    app.pub.HelpTopic = FileHelpTopic::About;
}
