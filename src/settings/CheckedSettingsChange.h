#pragma once

#include <QSettings>

#include <functional>

// Applies `change` to the settings store so that a store that cannot be
// written keeps its old file whole. QSettings itself replaces its file even
// when writing the new one failed (a full disk leaves it empty), so where the
// store is a file the new contents are formed in a scratch copy and put in
// place with WriteFileChecked. Returns why the change was not stored; empty
// on success.
QString ChangeSettingsChecked(QSettings &store, const std::function<void(QSettings &)> &change);
