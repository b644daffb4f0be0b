/*
 * Creates the channel editor's five row actions as children of the form and enables each one for a
 * given row and the number of channels in use.
 */
#include "ChannelRowActions.h"

#include <QAction>
#include <QWidget>

namespace {

QAction *MakeAction(QWidget &form, const QString &name, const QString &text, const QKeySequence &shortcut = {})
{
    auto *action = new QAction(text, &form);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // WidgetWithChildrenShortcut keeps the shortcut within the form and its children, and
    // addAction makes it active there.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    form.addAction(action);
    return action;
}

} // namespace

ChannelRowActions ChannelRowActions::build(QWidget &form)
{
    return {
        MakeAction(form, QStringLiteral("mnuInsertChannel"), QStringLiteral("Insert Channel")),
        MakeAction(form, QStringLiteral("mnuDeleteChannel"), QStringLiteral("Delete Channel")),
        MakeAction(form, QStringLiteral("mnuMoveChannelUp"), QStringLiteral("Move Channel Up"),
                   QKeySequence(Qt::ALT | Qt::Key_Up)),
        MakeAction(form, QStringLiteral("mnuMoveChannelDown"), QStringLiteral("Move Channel Down"),
                   QKeySequence(Qt::ALT | Qt::Key_Down)),
        MakeAction(form, QStringLiteral("mnuSortChannels"), QStringLiteral("Sort Channels by Frequency")),
    };
}

QList<QAction *> ChannelRowActions::all() const
{
    return {insert, remove, moveUp, moveDown, sort};
}

void ChannelRowActions::enableFor(int row, int inUse) const
{
    // For example, row 0 of 1 in use allows only Insert, while row 2 of 3 allows Insert, Delete,
    // Move Up and Sort.
    const bool inRow = row >= 0 && row < inUse;
    insert->setEnabled(inRow);
    remove->setEnabled(inRow && inUse > 1);
    moveUp->setEnabled(inRow && row > 0);
    moveDown->setEnabled(inRow && row < inUse - 1);
    // Sort ignores the row, so it works with no row picked (-1) once two channels are in use.
    sort->setEnabled(inUse > 1);
}
