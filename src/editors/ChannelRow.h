#pragma once

#include <QString>

#include <array>

class OffsetCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls of one channel row of the channel data editor; each control
// array shares one name, the row index in brackets ("mbChan(0)").
struct ChannelRow
{
    QLabel *lblChan;
    QLineEdit *mbChan;
    OffsetCheckBox *chkOffset;
    QComboBox *cmbSquelch;
    QComboBox *cmbCode;

    // Builds row 0 to 15 on the form at its place, in focus order.
    static ChannelRow build(QWidget &form, int row);

    void setVisible(bool visible, bool withOffset) const;

    // The row's controls that take the focus, in focus order.
    std::array<QWidget *, 4> focusOrder() const;
};

QString RowControlName(const char *arrayName, int row);
