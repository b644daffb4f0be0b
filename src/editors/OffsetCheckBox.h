#pragma once

#include <QCheckBox>

// A channel row's offset box: a check box without caption, drawn flat while
// it has the focus and sunken otherwise, on the colour of button faces.
class OffsetCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
