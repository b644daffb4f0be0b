#pragma once

#include <QString>

#include <functional>

class ChildWindows;
class QPrinter;
class QWidget;

// A child window to print: its name, and the command that opens it and
// returns its contents.
struct ReportWindow
{
    QString name;
    std::function<QWidget *()> open;
};

// Opens each window fresh, takes a vector picture of its client area, closes
// it again, and prints the pictures in order at the size they have on the
// screen, shrunk only where one would not fit the page. The print job is
// ended on every path. False when the printer fails; a window may then stay
// open.
bool PrintWindows(ChildWindows &children, QPrinter &printer, const QList<ReportWindow> &windows);
