#include "AccessibleList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// Besides its name, a list gives the entry it shows as read-only text: Qt's
// bridge to the Linux accessibility bus passes no value of a list on, and
// marks no entry selected while the list is closed, so a screen reader would
// hear the list's name and nothing of what it holds. The text is what it
// reads instead.
class AccessibleList : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleList(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || (kind == QAccessible::Name && comboBox()->accessibleName().isEmpty()))
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // The entries, as the list's popup shows them.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == comboBox()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            comboBox()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The shown entry as text that cannot be edited or selected.
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QComboBox *comboBox() const { return static_cast<QComboBox *>(widget()); }

    // The entry as the list shows it, without the blanks that align the
    // numbers " 1" to " 9"; a stored value off the list as its grey text.
    QString shown() const
    {
        const QComboBox *list = comboBox();
        return (list->currentIndex() >= 0 ? list->currentText() : list->placeholderText()).trimmed();
    }
};

QAccessibleInterface *ListFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    return new AccessibleList(static_cast<QComboBox *>(object));
}

} // namespace

void InstallAccessibleLists()
{
    QAccessible::installFactory(ListFactory);
}
