/*
 * Saves the radio image to a data file chosen in a save dialog that asks before replacing an
 * existing file. The other child windows close first, and the SaveFile help topic is held while
 * saving. Only a write without error marks the data saved and records the path. A failed write
 * leaves DataSaved and DataFilePath as they were.
 */
#include "AppContext.h"
#include "ChildWindows.h"
#include "DataFileCommands.h"
#include "DataFileIo.h"
#include "DataFileName.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "SaveTarget.h"
#include "modPublics.h"

#include <QDir>

namespace {

void SaveToChosenFile(AppContext &app, const DataFileFolders &folders)
{
    const std::optional<QString> path = ChooseSaveTarget(
        app.dialogs,
        {SavePreset(DialogFolder(folders), app.pub.RadioImage), QStringLiteral("KLV-480 Files (*.K48)|*.K48"),
         DataFileExtension});
    if (!path)
        return;
    // The image is written as it is in memory, and a non-empty result is the reason the write
    // failed.
    const QString error = WriteDataFile(*path, app.pub.RadioImage);
    if (!error.isEmpty()) {
        app.dialogs.message(QStringLiteral("The data could not be saved to the file %1.\n%2\nThe data has NOT been saved.")
                                .arg(QDir::toNativeSeparators(*path), error),
                            MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    app.pub.DataSaved = true;
    app.pub.DataFilePath = *path;
}

} // namespace

void SaveDataFile(AppContext &app, const DataFileFolders &folders)
{
    app.children.CloseOtherForms(QString());
    app.pub.HelpTopic = FileHelpTopic::SaveFile;
    SaveToChosenFile(app, folders);
    app.pub.HelpTopic = FileHelpTopic::About;
}
