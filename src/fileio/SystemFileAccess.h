#pragma once

#include "OutputPlan.h"

#include <QString>

class QFile;

// What only the system itself can tell or do with files, on POSIX and on
// Windows (where Qt does enough).

// The facts of an output path, for PlanOutput.
OutputFacts OutputFactsOf(const QString &path);

// Whether both names lead to one existing file, through symbolic and hard
// links and any spelling of the path ("./x", "a/../x").
bool IsSameFile(const QString &first, const QString &second);

struct WriteOpening
{
    bool noReader = false; // the system's "no such device or address": a FIFO that no program reads
    QString error;         // why it could not be opened; empty when the file is open
};

// Opens the path for writing into it as it is, nothing truncated or
// replaced: a device or FIFO, or for appending a file, made when absent. A
// FIFO that no program reads fails at once, where a plain open would wait
// for a reader for good.
WriteOpening OpenForWriting(QFile &file, const QString &path, OutputUse use);

// Writes the bytes into a file opened so, with one write to the system: the
// lines of programs appending to one file never mix, and a signal breaks a
// write that waits (on a FIFO nobody empties) off instead of it being tried
// again. Returns why it failed; empty on success.
QString WriteAtOnce(QFile &file, const QByteArray &bytes);
