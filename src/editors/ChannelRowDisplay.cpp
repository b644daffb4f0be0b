/*
 * Fills one channel row's controls from the image: the offset box, the frequency box through
 * StoredFrequency and DescribeFreqBox, and the two squelch lists through ShowStoredValue, which
 * gets a fallback text for values a list cannot show. ShowCodesOfPickedType serves a later type
 * change: it refills the code list and keeps a position through CodePositionAfterTypeChange.
 */
#include "ChannelRowDisplay.h"

#include "ChannelRecord.h"
#include "ChannelRow.h"
#include "FreqBoxDescription.h"
#include "FreqTakeOver.h"
#include "FreqText.h"
#include "OffsetCheckBox.h"
#include "SquelchCodes.h"
#include "StoredListValue.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

void FillCodeList(QComboBox &list, int typePosition)
{
    list.clear();
    list.addItems(CodeListEntries(typePosition));
}

QString StoredCodeText(quint8 codeIndex)
{
    // This is the fallback text given to ShowStoredValue; index 7 gives "#7".
    return QStringLiteral("#%1").arg(codeIndex);
}

void ShowFrequency(QLineEdit &box, const ImageBytes &image, const BandState &band, int channel)
{
    const StoredFreq stored = StoredFrequency(image, band, channel);
    // The row may show another record than before (an undo).
    box.setEnabled(true);
    box.setToolTip(QString());
    switch (stored.kind) {
    case StoredFreq::Kind::Shown:
        box.setText(stored.boxText);
        break;
    case StoredFreq::Kind::OutOfShape:
        // The box cannot hold it; it stays empty until the user types a value.
        box.clear();
        box.setToolTip(QStringLiteral("Stored frequency: %1 MHz").arg(PlainDecimalText(stored.mhz)));
        break;
    case StoredFreq::Kind::NoStep:
        // Without a step no frequency can be decoded or stored.
        box.clear();
        box.setEnabled(false);
        // The tooltip shows the raw divider byte.
        box.setToolTip(QStringLiteral("No channel step: divider byte %1").arg(image[ImageOffset::RefDividerHigh]));
        break;
    }
    // This runs after the tooltip is set, because the description is built from it.
    DescribeFreqBox(box, image, band, channel, false);
}

void ShowSquelch(const ChannelRow &controls, const ChannelRecord &record)
{
    const std::optional<int> type = SquelchTypePosition(record.ChanFlags);
    ShowStoredValue(*controls.cmbSquelch, type,
                    QStringLiteral("Type %1").arg((record.ChanFlags & ChanFlagBits::SquelchType) / 2));
    QComboBox &codes = *controls.cmbCode;
    if (!type) {
        // A stored type with no list has no codes to pick from either.
        codes.clear();
        codes.setEnabled(false);
        ShowStoredValue(codes, std::nullopt, StoredCodeText(record.CodeIndex));
    } else {
        FillCodeList(codes, *type);
        // Carrier always selects position 0, its lone entry, whatever CodeIndex holds.
        ShowStoredValue(codes, *type == SquelchPosition::Carrier ? 0 : record.CodeIndex,
                        StoredCodeText(record.CodeIndex));
        codes.setEnabled(*type != SquelchPosition::Carrier);
    }
}

} // namespace

void ShowChannelRecord(const ChannelRow &controls, const ImageBytes &image, const BandState &band, int channel)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const bool band1 = band.FreqBand == 1;
    if (band1)
        controls.chkOffset->setChecked(record.ChanFlags & ChanFlagBits::Offset);
    ShowFrequency(*controls.mbChan, image, band, channel);
    ShowSquelch(controls, record);
    // Visibility is set last, so a disabled channel's row is hidden while its controls still hold
    // the record's values.
    controls.setVisible(record.enabled(), band1);
}

int ShowCodesOfPickedType(QComboBox &codes, int typePosition, int rememberedPosition)
{
    FillCodeList(codes, typePosition);
    const int selected = CodePositionAfterTypeChange(rememberedPosition, typePosition);
    ShowStoredValue(codes, selected, QString());
    // For Carrier the list holds only its single entry and is disabled.
    codes.setEnabled(typePosition != SquelchPosition::Carrier);
    return selected;
}
