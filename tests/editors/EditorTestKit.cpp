#include "EditorTestKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

bool PickEntry(QComboBox *list, int position)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    if (!view->isVisible())
        return false;
    const QModelIndex entry = view->model()->index(position, list->modelColumn(), list->rootModelIndex());
    view->setCurrentIndex(entry);
    view->scrollTo(entry);
    QTest::keyClick(view, Qt::Key_Return);
    return true;
}

void TypeInto(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void PressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QWidget *FocusWidget()
{
    return QApplication::focusWidget();
}
