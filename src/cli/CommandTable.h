#pragma once

#include "CliCommand.h"

#include <QList>

// Every command of klv480-cli, in the order --help lists them.
const QList<CliCommand> &CommandTable();
