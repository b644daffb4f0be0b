#include "frmProgressBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

frmProgressBar::frmProgressBar(QWidget *parent)
    : QWidget(parent), ProgressBar1(new QProgressBar(this)), Label1(new QLabel(QStringLiteral("0%"), this)),
      Label2(new QLabel(QStringLiteral("100%"), this))
{
    setObjectName(QStringLiteral("frmProgressBar"));
    setWindowTitle(QStringLiteral("Tranfer Progress"));

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, BarMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(QStringLiteral("Transfer progress"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, Qt::AlignLeft);
    layout->addWidget(Label2, 0, 1, Qt::AlignRight);
    layout->addWidget(ProgressBar1, 1, 0, 1, 2);
    setMinimumWidth(320);
    // Opaque, so that a new value of the bar repaints this form and not the
    // window frame and title around it.
    setAutoFillBackground(true);
}
