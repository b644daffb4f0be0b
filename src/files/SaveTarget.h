#pragma once

#include <QString>

#include <optional>

class Dialogs;
struct FileDialogRequest;

// The path a save dialog chose, once the user has agreed to replace a file
// that is there ("File Exists...Overwrite it?": No shows the dialog again);
// none when the user cancels.
std::optional<QString> ChooseSaveTarget(Dialogs &dialogs, const FileDialogRequest &request);
