/*
 * Puts a stored image value into a combo box: its entry when the position is valid, otherwise no
 * selection, the stored text as grey placeholder and an accessible description of the mismatch.
 */
#include "StoredListValue.h"

#include <QComboBox>

void ShowStoredValue(QComboBox &list, std::optional<int> position, const QString &storedText)
{
    // A position at or past the count, such as 5 in a five-entry list, takes the placeholder
    // branch.
    if (position && *position < list.count()) {
        list.setPlaceholderText(QString());
        list.setCurrentIndex(*position);
        list.setAccessibleDescription(QString());
    } else {
        list.setPlaceholderText(storedText);
        list.setCurrentIndex(-1);
        // Read out, the grey text would pass for a choice.
        list.setAccessibleDescription(
            list.count() == 0
                ? QStringLiteral("The stored value %1 has no list to choose from.").arg(storedText)
                : QStringLiteral("The stored value %1 is not on the list. Allowed: %2 to %3.")
                      .arg(storedText, list.itemText(0).trimmed(), list.itemText(list.count() - 1).trimmed()));
        // Until the user picks an entry.
        auto *untilPicked = new QObject(&list);
        // The connection lives as long as the helper object; deleting it after the first real pick
        // cuts the link, so later picks leave the description alone.
        QObject::connect(&list, &QComboBox::currentIndexChanged, untilPicked, [&list, untilPicked](int position) {
            // The reset to no selection made above emits -1 and must not clear the description.
            if (position < 0)
                return;
            list.setAccessibleDescription(QString());
            untilPicked->deleteLater();
        });
    }
}
