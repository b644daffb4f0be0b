#pragma once

#include <QString>

#include <optional>

class Dialogs;
class QPrinter;
struct AppContext;

// Prints the pages of the report: pictures of the system data editor and the
// channel data editor, each opened fresh from the image and closed again. A
// PDF file is put in place only once it is whole. Returns why the report did
// not go out (empty where the printer gives no reason); none when it went
// out. After a failure an editor may stay open.
std::optional<QString> PrintReportPages(AppContext &app, QPrinter &printer);

// Says that the report did not reach the printer or the file, so that a
// failed print does not pass for one that went out.
void ReportPrintFailure(Dialogs &dialogs, const QPrinter &printer, const QString &reason);
