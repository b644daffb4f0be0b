#pragma once

#include <QString>

// The folders the data file dialogs may start in.
struct DataFileFolders
{
    QString program;   // the program's own folder
    QString documents; // the user's documents folder

    // The running program's folder and the user's documents folder (the home
    // folder where there is no documents folder).
    static DataFileFolders OfThisProgram();
};

// The program's folder where files can be saved there; otherwise, as for a
// program installed under /usr, the user's documents folder.
QString DialogFolder(const DataFileFolders &folders);
