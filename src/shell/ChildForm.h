#pragma once

#include <QList>
#include <QWidget>

class QAction;

// The contents of a named child window. The constructor builds the controls;
// load() runs the window's load steps once it sits in its window.
class ChildForm : public QWidget
{
public:
    using QWidget::QWidget;
    virtual void load() = 0;

    // What the window adds to the Edit menu while it has the focus.
    virtual QList<QAction *> editActions() const { return {}; }
};
