#include "AppContext.h"
#include "ChildWindows.h"
#include "DataFileCommands.h"
#include "DataFileIo.h"
#include "DataFileName.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "modPublics.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path to write to, once the user has agreed to replace a file that is
// there; none when the user cancels.
std::optional<QString> ChooseTarget(AppContext &app, const QString &preset)
{
    for (;;) {
        const std::optional<QString> path = app.dialogs.saveFileName(
            {preset, QStringLiteral("KLV-480 Files (*.K48)|*.K48"), DataFileExtension});
        if (!path || !QFileInfo(*path).isFile())
            return path;
        const MsgAnswer answer =
            app.dialogs.messageBox({QStringLiteral("File Exists...Overwrite it?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Exclamation, QStringLiteral("File Warning"), MsgAnswer::Cancel});
        if (answer == MsgAnswer::Yes)
            return path;
        if (answer != MsgAnswer::No)
            return std::nullopt;
    }
}

void SaveToChosenFile(AppContext &app, const DataFileFolders &folders)
{
    const std::optional<QString> path = ChooseTarget(app, SavePreset(DialogFolder(folders), app.pub.RadioImage));
    if (!path)
        return;
    const QString error = WriteDataFile(*path, app.pub.RadioImage);
    if (!error.isEmpty()) {
        app.dialogs.message(QStringLiteral("The data could not be saved to the file %1.\n%2\nThe data has NOT been saved.")
                                .arg(QDir::toNativeSeparators(*path), error),
                            MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    app.pub.DataSaved = true;
}

} // namespace

void SaveDataFile(AppContext &app, const DataFileFolders &folders)
{
    app.children.CloseOtherForms(QString());
    app.pub.HelpTopic = FileHelpTopic::SaveFile;
    SaveToChosenFile(app, folders);
    app.pub.HelpTopic = FileHelpTopic::About;
}
