/*
 * Decides from the facts about a path how an output may be written: a missing or regular file is
 * written as a file, a character device or FIFO directly, and everything else is refused with a
 * message naming the path or its folder.
 */
#include "OutputPlan.h"

#include <QDir>
#include <QFileInfo>

namespace {

OutputPlan Refused(const QString &text, const QString &path)
{
    return {OutputWay::Refused, text.arg(QDir::toNativeSeparators(path))};
}

} // namespace

OutputPlan PlanOutput(const QString &path, OutputUse use, const OutputFacts &facts)
{
    // The folder, not the path itself, is named when a new file cannot be made there.
    const QString folder = QFileInfo(path).absolutePath();
    // A missing path and a regular file both take this way, so an append to a log that does not
    // exist yet makes it.
    const OutputWay asFile = use == OutputUse::Replace ? OutputWay::ReplaceFile : OutputWay::AppendToFile;
    switch (facts.kind) {
    case FileKind::Missing:
        if (!facts.folderExists)
            return Refused(QStringLiteral("The folder %1 does not exist."), folder);
        if (!facts.folderWritable)
            return Refused(QStringLiteral("The folder %1 cannot be written."), folder);
        return {asFile, {}};
    case FileKind::Regular:
        // Replacing by renaming would get past a read-only mark, also for an
        // administrator; appending needs no room in the folder.
        if (facts.readOnly)
            return Refused(QStringLiteral("%1 is read-only."), path);
        if (use == OutputUse::Replace && !facts.folderWritable)
            return Refused(QStringLiteral("The folder %1 cannot be written."), folder);
        return {asFile, {}};
    case FileKind::CharacterDevice:
    case FileKind::Fifo:
        return {OutputWay::WriteInto, {}};
    case FileKind::Folder:
        return Refused(QStringLiteral("%1 is a folder."), path);
    case FileKind::BlockDevice:
        return Refused(QStringLiteral("%1 is a block device (a disk), not a file."), path);
    case FileKind::Socket:
        return Refused(QStringLiteral("%1 is a socket, not a file."), path);
    case FileKind::Other:
        break;
    }
    // FileKind::Other, and any value outside the enum, ends here with the general refusal.
    return Refused(QStringLiteral("%1 is not a file."), path);
}
