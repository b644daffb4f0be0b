#pragma once

#include <QString>

// What a path names, as far as reading a file from it goes.
enum class PathKind { Missing, File, Folder, Device, Fifo, Socket, Unknown };

// Looks at the path without opening it, so that a FIFO is never waited on.
// Unknown: the system does not say (a folder on the way that may not be
// searched, say); opening the path then tells why.
PathKind KindOfPath(const QString &path);
