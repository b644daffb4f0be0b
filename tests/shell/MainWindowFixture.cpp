/*
 * Builds a main window against its own temporary installation, whose bin/ folder is the program
 * folder, and hands it recording commands. The constructor clears settings, then installs a
 * MainCommands set in which each command appends its own name to `ran`. The port trial also
 * follows `portOpens`. The helpers place help files in the program or installed data folder and
 * find actions, buttons and the toolbar by object name.
 */
#include "MainWindowFixture.h"

#include "InstalledFolders.h"
#include "TestSettings.h"

#include <QAction>
#include <QFile>
#include <QToolBar>

namespace {

// mkpath(".") creates bin/ itself. The initializer list calls this before frmMain is built:
// members start in declaration order (installation, folder, then main), so bin/ already exists
// when main receives its path.
QDir ProgramFolderIn(const QTemporaryDir &installation)
{
    QDir folder(installation.filePath(QStringLiteral("bin")));
    folder.mkpath(QStringLiteral("."));
    return folder;
}

// WriteOnly creates or truncates the file and writes the bytes exactly as given. The file closes
// when `file` leaves scope.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(contents);
}

} // namespace

MainWindowFixture::MainWindowFixture() : folder(ProgramFolderIn(installation)), main(pub, dialogs, folder.path())
{
    ClearSettings();
    // Each call returns a closure that captures `name` by value, so every command logs its own
    // name.
    const auto record = [this](const QString &name) { return [this, name] { ran << name; }; };
    MainCommands commands;
    commands.open = record(QStringLiteral("open"));
    commands.save = record(QStringLiteral("save"));
    commands.print = record(QStringLiteral("print"));
    commands.printPreview = record(QStringLiteral("printPreview"));
    commands.showSysData = record(QStringLiteral("showSysData"));
    commands.showChanData = record(QStringLiteral("showChanData"));
    commands.send = record(QStringLiteral("send"));
    commands.receive = record(QStringLiteral("receive"));
    commands.importChannels = record(QStringLiteral("importChannels"));
    commands.exportChannels = record(QStringLiteral("exportChannels"));
    commands.radioHistory = record(QStringLiteral("radioHistory"));
    commands.programFleet = record(QStringLiteral("programFleet"));
    commands.copyChannels = record(QStringLiteral("copyChannels"));
    commands.pasteChannels = record(QStringLiteral("pasteChannels"));
    // Logs, for example, "testRadioPort 3". On failure it shows the error text through the
    // scripted dialogs before returning false.
    commands.testRadioPort = [this](const QString &portText) {
        ran << QStringLiteral("testRadioPort ") + portText;
        if (!portOpens)
            dialogs.message(QStringLiteral("Error Opening Com Port"));
        return portOpens;
    };
    // The commands are handed over only after settings are cleared and every recorder exists.
    main.setCommands(commands);
}

void MainWindowFixture::writeHelpFile(const QByteArray &contents)
{
    WriteFile(folder.filePath(QStringLiteral("KLV480.HLP")), contents);
}

void MainWindowFixture::writeInstalledHelpFile(const QByteArray &contents)
{
    // WriteFile does not create folders, so the data folder and any missing parents are made
    // first.
    const QString data = InstalledDataFolder(folder.path());
    QDir().mkpath(data);
    WriteFile(data + QStringLiteral("/KLV480.HLP"), contents);
}

QAction *MainWindowFixture::menuItem(const QString &name) const
{
    // findChild searches recursively and returns null when no action has that object name.
    return main.findChild<QAction *>(name);
}

QWidget *MainWindowFixture::toolbarButton(const QString &key) const
{
    // Dereferences toolbar(), so a window without "Toolbar1" would crash here rather than return
    // null.
    return toolbar()->findChild<QWidget *>(key);
}

QToolBar *MainWindowFixture::toolbar() const
{
    // Returns null when no toolbar has this object name.
    return main.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
}
