#pragma once

#include <QString>

#include <functional>

class Dialogs;

// Starts the program at a full path without waiting for it.
using ProgramLauncher = std::function<void(const QString &path)>;

// The remote-support program installed beside this one:
// <program folder>/remhelp/remhelp (remhelp.exe on Windows).
QString RemoteSupportProgramPath(const QString &programFolder);

// Starts a program detached, asking for a minimised window where the
// platform lets a program ask; every failure is ignored.
void StartDetachedMinimised(const QString &path);

// The remote support command: asks for the password and starts the support
// program when it is exactly "quog"; any other answer, Cancel included, is
// told to call technical support.
void RemoteSupport(Dialogs &dialogs, const QString &programFolder,
                   const ProgramLauncher &launch = StartDetachedMinimised);
