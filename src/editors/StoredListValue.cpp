#include "StoredListValue.h"

#include <QComboBox>

void ShowStoredValue(QComboBox &list, std::optional<int> position, const QString &storedText)
{
    if (position && *position < list.count()) {
        list.setPlaceholderText(QString());
        list.setCurrentIndex(*position);
    } else {
        list.setPlaceholderText(storedText);
        list.setCurrentIndex(-1);
    }
}
