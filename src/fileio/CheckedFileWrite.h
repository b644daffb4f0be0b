#pragma once

#include <QByteArray>
#include <QString>

// Puts `contents` in place of the file at `path`, or leaves that file exactly
// as it was. The bytes go to a temporary file beside it, unbuffered, so that
// a full disk is seen at the write itself (a buffered write fails only inside
// the commit, which then still renames an empty file over the old one); the
// file in place is read back and compared before this reports success.
// Returns why the write failed; empty on success.
QString WriteFileChecked(const QString &path, const QByteArray &contents);
