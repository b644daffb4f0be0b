#pragma once

#include <QList>

class QAction;
class QWidget;

// The row operations of the channel editor: in the context menu of a row,
// and in the Edit menu while the editor has the focus. Their shortcuts work
// within the editor only.
struct ChannelRowActions
{
    QAction *insert;
    QAction *remove;
    QAction *moveUp;
    QAction *moveDown;
    QAction *sort;

    static ChannelRowActions build(QWidget &form);

    QList<QAction *> all() const;

    // Offers what a row allows: `row` (-1 for none) of `inUse` channels in use.
    void enableFor(int row, int inUse) const;
};
