#pragma once

#include <QString>

struct AppContext;

// Tells that a setup could not be kept in the radio history, once a run of
// the program: the transfer the user asked for went on regardless, and a
// history that stays unwritable should not nag after every transfer.
void TellHistoryFault(AppContext &app, const QString &error);
