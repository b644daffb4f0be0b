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
    bool drawn = true;
    const bool printed =
        app.dialogs.previewPrint(printer, [&app, &drawn](QPrinter &target) { drawn = PrintReportPages(app, target); });
    if (printed && !drawn)
        ReportPrintFailure(app.dialogs, printer);
    app.pub.HelpTopic = FileHelpTopic::About;
}
