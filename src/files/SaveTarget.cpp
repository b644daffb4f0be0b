/*
 * Repeats the save dialog until the user gives a path with no file there, agrees to replace the
 * file, or cancels.
 */
#include "SaveTarget.h"

#include "Dialogs.h"

#include <QFileInfo>

std::optional<QString> ChooseSaveTarget(Dialogs &dialogs, const FileDialogRequest &request)
{
    for (;;) {
        const std::optional<QString> path = dialogs.saveFileName(request);
        // A cancelled dialog, or a path where no file exists, is returned at once without asking.
        if (!path || !QFileInfo(*path).isFile())
            return path;
        const MsgAnswer answer =
            dialogs.messageBox({QStringLiteral("File Exists...Overwrite it?"), MsgButtons::YesNoCancel,
                                MsgIcon::Exclamation, QStringLiteral("File Warning"), MsgAnswer::Cancel});
        if (answer == MsgAnswer::Yes)
            return path;
        // Cancel, which is the default answer, and any answer other than No end with none; No
        // shows the dialog again.
        if (answer != MsgAnswer::No)
            return std::nullopt;
    }
}
