/*
 * Reads and writes the history settings as text in the "History" section of the shared settings
 * store.
 */
#include "HistorySettings.h"

#include "modRegistry.h"

namespace {

const QString Section = QStringLiteral("History");
const QString KeepDaysKey = QStringLiteral("KeepDays");
const QString ReadBeforeWriteKey = QStringLiteral("ReadBeforeWrite");
constexpr int DefaultKeepDays = 365;

} // namespace

int HistoryKeepDays()
{
    bool isNumber = false;
    const int days = modRegistry::GetSetting(Section, KeepDaysKey, QString::number(DefaultKeepDays)).toInt(&isNumber);
    // A missing, non-numeric or negative KeepDays falls back to 365; "0" stays 0, which keeps
    // every entry.
    return isNumber && days >= 0 ? days : DefaultKeepDays;
}

void SetHistoryKeepDays(int days)
{
    modRegistry::SaveSetting(Section, KeepDaysKey, QString::number(days));
}

bool KeepOldSetupBeforeSending()
{
    // Only the exact text "1" turns the read before a write on; anything else, or no setting,
    // leaves it off.
    return modRegistry::GetSetting(Section, ReadBeforeWriteKey, QStringLiteral("0")) == u"1";
}

void SetKeepOldSetupBeforeSending(bool keep)
{
    modRegistry::SaveSetting(Section, ReadBeforeWriteKey, keep ? QStringLiteral("1") : QStringLiteral("0"));
}
