#pragma once

class Dialogs;
class QPrinter;
struct AppContext;

// The pages of the report: pictures of the system data editor and the
// channel data editor, each opened fresh from the image and closed again.
// False when the printer fails; an editor may then stay open.
bool PrintReportPages(AppContext &app, QPrinter &printer);

// Says that the report did not reach the printer or the file, so that a
// failed print does not pass for one that went out.
void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer);
