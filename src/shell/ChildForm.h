#pragma once

#include <QWidget>

// The contents of a named child window. The constructor builds the controls;
// load() runs the window's load steps once it sits in its window.
class ChildForm : public QWidget
{
public:
    using QWidget::QWidget;
    virtual void load() = 0;
};
