/*
 * Shows the first non-empty history error of the run in a warning box and drops every later one.
 */
#include "HistoryFault.h"

#include "AppContext.h"
#include "Dialogs.h"
#include "modPublics.h"

void TellHistoryFault(AppContext &app, const QString &error)
{
    if (error.isEmpty() || app.pub.HistoryFaultShown)
        return;
    app.pub.HistoryFaultShown = true;
    app.dialogs.message(QStringLiteral("The radio's setup could not be kept in the history: %1").arg(error),
                        MsgButtons::Ok, MsgIcon::Exclamation);
}
