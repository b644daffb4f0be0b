/*
 * Imports a channel list file into the radio image. The user picks a file, which is read and then
 * planned against the current image and band, and the plan's report is shown for confirmation. Any
 * failure before confirmation is reported with its reason and returns without touching the image.
 * A plan is applied only when it is confirmed and imports at least one channel; it is applied
 * while an ImageChange named for the command is held, and DataSaved is then cleared.
 */
#include "AppContext.h"
#include "ChannelCsvCommands.h"
#include "ChannelCsvFileName.h"
#include "ChannelImportPlan.h"
#include "ChannelImportReport.h"
#include "ChannelListFile.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "ImageChange.h"
#include "modPublics.h"

#include <QDir>
#include <QFileInfo>

namespace {

void ReportNoList(Dialogs &dialogs, const QString &path, const QString &reason, MsgIcon icon)
{
    // The reason is set on a line of its own between two fixed sentences, and the path is shown
    // with the platform's separators.
    dialogs.message(QStringLiteral("The file %1 could not be imported.\n%2\nThe data in memory has not been changed.")
                        .arg(QDir::toNativeSeparators(path), reason),
                    MsgButtons::Ok, icon);
}

void ImportChosenFile(AppContext &app, const DataFileFolders &folders)
{
    const std::optional<QString> path =
        app.dialogs.openFileName({ChannelCsvOpenPreset(DialogFolder(folders)), ChannelCsvFilter, QString()});
    if (!path)
        return;
    // A chosen path that is not a regular file, such as a folder, stops here before any reading.
    if (!QFileInfo(*path).isFile()) {
        app.dialogs.message(QStringLiteral("File Not Found!"));
        return;
    }
    const ChannelListFile list = ReadChannelListFile(*path);
    if (!list.error.isEmpty()) {
        ReportNoList(app.dialogs, *path, list.error, MsgIcon::Critical);
        return;
    }
    const ChannelImportPlan plan = PlanChannelImport(list.bytes, app.pub.RadioImage, app.pub.Band);
    if (!plan.error.isEmpty()) {
        ReportNoList(app.dialogs, *path, plan.error, MsgIcon::Exclamation);
        return;
    }

    // When nothing would be imported, the report gets an empty action caption, and the command
    // returns even if confirmReport answers yes.
    const bool anything = plan.importedCount() > 0;
    const ReportRequest report{QStringLiteral("Import Channels"),
                               QDir::toNativeSeparators(*path) + u'\n' + ImportReportSummary(plan),
                               ImportReportLines(plan), anything ? QStringLiteral("Import") : QString()};
    if (!app.dialogs.confirmReport(report) || !anything)
        return;
    {
        // The ImageChange is held only while ApplyChannelImport runs, and the inner block ends it
        // before DataSaved changes.
        const ImageChange change(app.edits, QStringLiteral("Import Channels"));
        ApplyChannelImport(plan, app.pub.RadioImage);
    }
    app.pub.DataSaved = false;
}

} // namespace

void ImportChannels(AppContext &app, const DataFileFolders &folders)
{
    // As Open: no editor may hold the old channels while they change.
    app.children.CloseOtherForms(QString());
    ImportChosenFile(app, folders);
    // The help topic goes back to About whatever the outcome of the import.
    app.pub.HelpTopic = FileHelpTopic::About;
}
