/*
 * Finds and starts the remote-support helper behind a password prompt. The helper is looked for
 * beside the program, then in the installed helper folder. RemoteSupport asks for the password and
 * hands the found path to a launcher; by default that is StartDetachedMinimised, which starts the
 * helper without waiting for it.
 */
#include "RemoteSupport.h"

#include "Dialogs.h"
#include "InstalledFolders.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
const QString ProgramName = QStringLiteral("remhelp.exe");
#else
const QString ProgramName = QStringLiteral("remhelp");
#endif

} // namespace

QString RemoteSupportProgramPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/remhelp/") + ProgramName;
}

QString InstalledRemoteSupportProgramPath(const QString &programFolder)
{
    return InstalledHelperFolder(programFolder) + u'/' + ProgramName;
}

QString FindRemoteSupportProgram(const QString &programFolder)
{
    const QString beside = RemoteSupportProgramPath(programFolder);
    const QString installed = InstalledRemoteSupportProgramPath(programFolder);
    // The installed copy is chosen only when none is beside the program; with both present, the
    // one beside is returned.
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

void StartDetachedMinimised(const QString &path)
{
    QProcess process;
    process.setProgram(path);
    // The helper starts in its own folder rather than in this program's working directory.
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    // A missing or broken support program shows nothing: the result is not looked at.
    process.startDetached();
}

void RemoteSupport(Dialogs &dialogs, const QString &programFolder, const ProgramLauncher &launch)
{
    const QString password = dialogs.inputBox(QStringLiteral("Enter Password"), QStringLiteral("Password Required"));
    // The answer is not trimmed, so case and surrounding spaces count.
    if (password == QLatin1String("quog"))
        launch(FindRemoteSupportProgram(programFolder));
    else
        dialogs.message(QStringLiteral("Wrong password. Please call technical support for assistance."));
}
