/*
 * Writes the channels as a channel list to a file the user picks, starting the dialog in
 * DialogFolder with the radio's label as name, and reports a failed write.
 */
#include "AppContext.h"
#include "ChannelCsvCommands.h"
#include "ChannelCsvExport.h"
#include "ChannelCsvFileName.h"
#include "CheckedFileWrite.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "SaveTarget.h"
#include "modPublics.h"

#include <QDir>

void ExportChannels(AppContext &app, const DataFileFolders &folders)
{
    // As Save: the channels leave the program with no editor open on them.
    app.children.CloseOtherForms(QString());
    const std::optional<QString> path = ChooseSaveTarget(
        app.dialogs,
        {ChannelCsvSavePreset(DialogFolder(folders), app.pub.RadioImage), ChannelCsvFilter, ChannelCsvExtension});
    // When no path is chosen, nothing is written.
    if (path) {
        const QString error = WriteFileChecked(*path, ExportChannelsCsv(app.pub.RadioImage, app.pub.Band));
        if (!error.isEmpty()) {
            app.dialogs.message(QStringLiteral("The channels could not be exported to the file %1.\n%2")
                                    .arg(QDir::toNativeSeparators(*path), error),
                                MsgButtons::Ok, MsgIcon::Critical);
        }
    }
    // The help topic is set whether or not anything was written.
    app.pub.HelpTopic = FileHelpTopic::About;
}
