#pragma once

#include "ScriptedDialogs.h"
#include "frmMain.h"
#include "modPublics.h"

#include <QStringList>
#include <QTemporaryDir>

class QToolBar;

// A main window over scripted dialogs and a program folder of its own, with
// handed-in commands that only write their names into `ran`. The port trial
// writes "testRadioPort <text>" and, when `portOpens` is false, fails as the
// real one does: it shows "Error Opening Com Port".
struct MainWindowFixture
{
    MainWindowFixture();

    // Puts a help file of these lines (CR LF) into the program folder.
    void writeHelpFile(const QByteArray &contents);
    // A menu item or toolbar button action by its object name or key.
    QAction *menuItem(const QString &name) const;
    QWidget *toolbarButton(const QString &key) const;
    QToolBar *toolbar() const;

    modPublics pub;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    QStringList ran;
    bool portOpens = true;
    frmMain main;
};
