#include "WheelNeedsFocus.h"

#include <QComboBox>
#include <QEvent>

namespace {

class WheelFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Taken from the list but not accepted: it travels on to the parents.
        event->ignore();
        return true;
    }
};

} // namespace

void TakeWheelOnlyWithFocus(QComboBox &list)
{
    list.setFocusPolicy(Qt::StrongFocus);
    list.installEventFilter(new WheelFilter(&list));
}
