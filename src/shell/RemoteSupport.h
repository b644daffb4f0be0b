#pragma once

#include <QString>

#include <functional>

class Dialogs;

// Starts the program at a full path without waiting for it.
using ProgramLauncher = std::function<void(const QString &path)>;

// The remote-support program installed beside this one:
// <program folder>/remhelp/remhelp (remhelp.exe on Windows).
QString RemoteSupportProgramPath(const QString &programFolder);

// The remote-support program of an installation, in its folder for helper
// programs: <prefix>/libexec/klv480/remhelp (remhelp.exe on Windows).
QString InstalledRemoteSupportProgramPath(const QString &programFolder);

// The one beside the program where it is there, else the installed one.
// Where neither is, the one beside, whose start then fails unseen.
QString FindRemoteSupportProgram(const QString &programFolder);

// Starts a program detached, asking for a minimised window where the
// platform lets a program ask; every failure is ignored.
void StartDetachedMinimised(const QString &path);

// The remote support command: asks for the password and starts the support
// program when it is exactly "quog"; any other answer, Cancel included, is
// told to call technical support.
void RemoteSupport(Dialogs &dialogs, const QString &programFolder,
                   const ProgramLauncher &launch = StartDetachedMinimised);
