#include "RunProgram.h"

#include "HandedInCommands.h"
#include "QSerialPortLink.h"
#include "QtDialogs.h"
#include "SingleInstance.h"
#include "TitleBarIconCache.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modPublics.h"

#include <QApplication>
#include <QIcon>

int RunProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("KLV480"));
    QApplication::setApplicationVersion(QStringLiteral(KLV480_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/splash.svg")));
    // Ties the windows to the installed menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.klv480.Programmer"));
    UseTitleBarIconCache();

    SingleInstance instance;
    if (!instance.claim())
        return 0; // another instance runs: this one ends silently

    frmSplash splash;
    splash.show();
    // The splash reaches the screen before the main window is built behind it.
    QApplication::processEvents();

    modPublics pub;
    QtDialogs dialogs;
    QSerialPortLink link;
    frmMain main(pub, dialogs, QApplication::applicationDirPath());
    dialogs.setParent(&main);
    main.setCommands(HandedInCommands(main, link));
    QObject::connect(&splash, &frmSplash::done, &main, &frmMain::showAndLoad);
    // A key typed while the main window was being built has ended the splash already.
    if (splash.isFinished())
        main.showAndLoad();
    return app.exec();
}
