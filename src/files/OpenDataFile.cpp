/*
 * Opens a data file into the radio image, either through the open dialog or at a given path. Both
 * entry points close the other child windows, hold the LoadFile help topic while loading and then
 * set About. LoadFile checks, in order, that the path is a file, that it has the data file
 * extension and that unsaved data may be replaced, and then reads the file. Only a read without
 * error replaces the image, clears the edit history, marks the data saved, records the path and
 * sets the band from the new image.
 */
#include "AppContext.h"
#include "ChildWindows.h"
#include "DataFileCommands.h"
#include "DataFileIo.h"
#include "DataFileName.h"
#include "Dialogs.h"
#include "FileHelpTopics.h"
#include "ImageHistory.h"
#include "modPublics.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool ConfirmReplacingUnsavedData(Dialogs &dialogs)
{
    // Any answer other than Yes keeps the current data.
    return dialogs.message(QStringLiteral("Current Data Not Saved!\r\nLoad New Data Anyway?"), MsgButtons::YesNo,
                           MsgIcon::Exclamation, QStringLiteral("Data Not Saved"))
           == MsgAnswer::Yes;
}

void ReportUnreadable(Dialogs &dialogs, const QString &path, const QString &reason)
{
    dialogs.message(QStringLiteral("The file %1 could not be opened.\n%2\nThe data in memory has not been changed.")
                        .arg(QDir::toNativeSeparators(path), reason),
                    MsgButtons::Ok, MsgIcon::Critical);
}

void LoadFile(AppContext &app, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        app.dialogs.message(QStringLiteral("File Not Found!"));
        return;
    }
    if (!HasDataFileExtension(path)) {
        app.dialogs.message(QStringLiteral("Wrong File Type!"));
        return;
    }
    // The unsaved-data question comes after both path checks, so a missing or wrongly typed file
    // is reported without asking.
    if (!app.pub.DataSaved && !ConfirmReplacingUnsavedData(app.dialogs))
        return;

    const DataFileContents contents = ReadDataFile(path);
    if (!contents.error.isEmpty()) {
        ReportUnreadable(app.dialogs, path, contents.error);
        return;
    }
    // The file's bytes are copied into the existing image from its first byte, so they must not be
    // more than RadioImage holds.
    std::copy(contents.bytes.cbegin(), contents.bytes.cend(), app.pub.RadioImage.begin());
    // The edit history is cleared, so that no undo step remains from the replaced image.
    app.edits.clear();
    app.pub.DataSaved = true;
    app.pub.DataFilePath = path;
    // The band is derived only after the new bytes are in place.
    BandFromOpenedImage(app.pub.RadioImage, app.pub.Band);
}

void LoadChosenFile(AppContext &app, const DataFileFolders &folders)
{
    const std::optional<QString> path = app.dialogs.openFileName(
        {OpenPreset(DialogFolder(folders)), QStringLiteral("KLV480 Files (*.K48)|*.K48"), QString()});
    if (path)
        LoadFile(app, *path);
}

} // namespace

void OpenDataFile(AppContext &app, const DataFileFolders &folders)
{
    // Closing an editor runs its own closing steps, which set a help topic
    // of their own; the command's topic is set after them.
    app.children.CloseOtherForms(QString());
    app.pub.HelpTopic = FileHelpTopic::LoadFile;
    LoadChosenFile(app, folders);
    app.pub.HelpTopic = FileHelpTopic::About;
}

void OpenDataFileAt(AppContext &app, const QString &path)
{
    app.children.CloseOtherForms(QString());
    app.pub.HelpTopic = FileHelpTopic::LoadFile;
    LoadFile(app, path);
    app.pub.HelpTopic = FileHelpTopic::About;
}
