#pragma once

#include <QString>

class Console;

// Whether `path` names a file to read. Where it does not, standard error
// says so: "File Not Found!" for a path that does not exist; for one that
// exists but is no file (a folder, a device, a FIFO, a socket), that it could
// not be opened and what it is. Nothing is opened.
bool CheckInputFile(Console &console, const QString &path);
