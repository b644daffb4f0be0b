#pragma once

#include "MainWindowFixture.h"

#include <QStringList>

#include <memory>

class frmSplash;

// Every window of the program, each opened as the program opens it inside a
// main window with the real editors, scripted dialogs and a help file, for
// the checks that must hold in all of them.
class EveryWindow
{
public:
    EveryWindow();
    ~EveryWindow();

    static QStringList names();

    // Opens the named window alone (closing the one opened before) and
    // returns what the user sees as that window: the main window, the
    // splash, or the child window's frame with its contents.
    QWidget *open(const QString &name);

    MainWindowFixture fixture;

private:
    std::unique_ptr<frmSplash> m_splash;
    QWidget *m_progress = nullptr;
};
