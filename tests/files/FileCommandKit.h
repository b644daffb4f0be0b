#pragma once

#include "BandPlan.h"
#include "ChildForm.h"
#include "DataFileFolders.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// What the tests of the file commands share.

// A child window that holds nothing, for a command to close.
class StandInForm : public ChildForm
{
public:
    void load() override {}
};

// The whole file; empty when it cannot be read.
QByteArray FileBytes(const QString &path);
// Writes the file whole, or fails the test.
void WriteBytes(const QString &path, const QByteArray &bytes);

// A program folder and a documents folder, made inside `dir`.
DataFileFolders MakeFolders(const QTemporaryDir &dir);

bool operator==(const BandState &a, const BandState &b);
