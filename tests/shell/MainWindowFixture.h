#pragma once

#include "ScriptedDialogs.h"
#include "frmMain.h"
#include "modPublics.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

class QToolBar;

// A main window over scripted dialogs and an installation of its own (the
// program's folder is its bin/), with
// handed-in commands that only write their names into `ran`. The port trial
// writes "testRadioPort <text>" and, when `portOpens` is false, fails as the
// real one does: it shows "Error Opening Com Port".
struct MainWindowFixture
{
    MainWindowFixture();

    // Puts a help file of these lines (CR LF) into the program folder, or
    // into the installation's data folder.
    void writeHelpFile(const QByteArray &contents);
    void writeInstalledHelpFile(const QByteArray &contents);
    // A menu item or toolbar button action by its object name or key.
    QAction *menuItem(const QString &name) const;
    QWidget *toolbarButton(const QString &key) const;
    QToolBar *toolbar() const;

    modPublics pub;
    ScriptedDialogs dialogs;
    QTemporaryDir installation;
    QDir folder; // the program's
    QStringList ran;
    bool portOpens = true;
    frmMain main;
};
