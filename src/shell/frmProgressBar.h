#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small window that shows how many of the eight 16-byte groups of the
// image a transfer has under way.
class frmProgressBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BarMaximum = 8;

    explicit frmProgressBar(QWidget *parent = nullptr);

    QProgressBar *ProgressBar1;
    QLabel *Label1;
    QLabel *Label2;
};
