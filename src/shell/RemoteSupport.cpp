#include "RemoteSupport.h"

#include "Dialogs.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString RemoteSupportProgramPath(const QString &programFolder)
{
#ifdef Q_OS_WIN
    return programFolder + QStringLiteral("/remhelp/remhelp.exe");
#else
    return programFolder + QStringLiteral("/remhelp/remhelp");
#endif
}

void StartDetachedMinimised(const QString &path)
{
    QProcess process;
    process.setProgram(path);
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
    if (password == QLatin1String("quog"))
        launch(RemoteSupportProgramPath(programFolder));
    else
        dialogs.message(QStringLiteral("Wrong password. Please call technical support for assistance."));
}
