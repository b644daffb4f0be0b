#pragma once

#include <QString>

// What a path leads to, through symbolic links.
enum class FileKind { Missing, Regular, Folder, CharacterDevice, Fifo, BlockDevice, Socket, Other };

// What is written to an output.
enum class OutputUse {
    Replace, // the whole file at once: a data file, a channel list
    Append,  // a line at a time at its end: a log
};

// What the file system says about an output path before anything is written.
struct OutputFacts
{
    FileKind kind = FileKind::Missing;
    bool readOnly = false;      // an existing file without its owner's write permission
    bool folderExists = true;   // the folder the path names its file in
    bool folderWritable = true; // for the user who runs the program
};

enum class OutputWay {
    Refused,
    ReplaceFile,  // with WriteFileChecked: a temporary file beside it, renamed over it
    AppendToFile, // opened for appending, made when absent
    WriteInto,    // a character device or a FIFO, opened and written as it is
};

struct OutputPlan
{
    OutputWay way = OutputWay::Refused;
    QString refusal; // why, when refused
};

// How an output is written, from what is at its path. A regular file (or a
// new name) takes the data as a file: replaced whole, or appended to. A
// character device or a FIFO (/dev/null, a named pipe) is written into as it
// is and never replaced, whoever runs the program: renaming a file over it
// would succeed for an administrator and end the device. Anything else is
// refused, named for what it is.
OutputPlan PlanOutput(const QString &path, OutputUse use, const OutputFacts &facts);
