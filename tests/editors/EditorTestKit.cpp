/*
 * Plays a user's mouse and keyboard actions on the editors' controls through QTest, so the editors
 * see real clicks, key presses and focus changes. No function keeps state; PressTab and
 * FocusWidget act on whichever widget QApplication reports as focused when called.
 */
#include "EditorTestKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

bool PickEntry(QComboBox *list, int position)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    if (!view->isVisible())
        return false;
    // The index uses the combo box's model column and root index, so it names the row the popup
    // shows.
    const QModelIndex entry = view->model()->index(position, list->modelColumn(), list->rootModelIndex());
    view->setCurrentIndex(entry);
    view->scrollTo(entry);
    QTest::keyClick(view, Qt::Key_Return);
    return true;
}

void TypeInto(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    // Selecting after the click makes the typed text replace the whole content, wherever the click
    // put the cursor.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void ClickCloseBox(QMdiSubWindow *window)
{
    QStyle *style = window->style();
    QStyleOptionTitleBar bar;
    // The option gets the subwindow's frame inset, title bar height and flags, so the style can
    // compute this window's close button rectangle.
    bar.initFrom(window);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    bar.rect = QRect(frame, frame, window->width() - 2 * frame,
                     style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    bar.titleBarFlags = window->windowFlags();
    bar.subControls = QStyle::SC_All;
    const QRect button = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, window);
    QTest::mouseClick(window, Qt::LeftButton, {}, button.center());
}

void PressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QWidget *FocusWidget()
{
    return QApplication::focusWidget();
}
