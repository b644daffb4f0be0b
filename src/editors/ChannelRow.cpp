/*
 * Builds and places the five controls of one channel editor row from twips design coordinates.
 * Each control is named after its control array and row index and labelled for screen readers.
 * build creates them as children of the form. setVisible shows or hides the whole row and shows
 * the offset box only when asked. focusOrder lists the four controls that take the focus.
 */
#include "ChannelRow.h"

#include "ChanDataLayout.h"
#include "OffsetCheckBox.h"
#include "SquelchCodes.h"
#include "Twips.h"
#include "WheelNeedsFocus.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

QFont CourierFont(double points)
{
    // The TypeWriter hint lets font matching fall back to another fixed-pitch face when Courier is
    // absent.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

// Places a control by its design rectangle in twips.
void PlaceTwips(QWidget &control, int left, int top, int width, int height)
{
    const QWidget *reference = &control;
    control.setGeometry(TwipsToPixels(left, reference), TwipsToPixels(top, reference),
                        TwipsToPixels(width, reference), TwipsToPixels(height, reference));
}

// The fixed-pitch fonts at hand may need more room for nine characters than
// the design's width gives; a clipped frequency would be unreadable.
int FreqBoxWidthForText(const QLineEdit &box)
{
    constexpr int innerMargin = 2; // what a line edit keeps free on each side of its text
    constexpr int cursorWidth = 2;
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const int text = box.fontMetrics().horizontalAdvance(QStringLiteral("000.00000"));
    // The width covers nine characters, a frame and an inner margin on each side, and the cursor;
    // with a 1-pixel frame that is text + 2 × (1 + 2) + 2 = text + 8 pixels.
    return text + 2 * (frame + innerMargin) + cursorWidth;
}

} // namespace

QString RowControlName(const char *arrayName, int row)
{
    // Row 3 of "mbChan" gives "mbChan(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(row);
}

ChannelRow ChannelRow::build(QWidget &form, int row)
{
    using namespace ChanDataTwips;
    const int top = ChanRowTopTwips(row);
    ChannelRow controls{};

    // "  1" to "  9", then "10" to "16".
    const int number = row + 1;
    // Single digits get two leading spaces so the numbers line up: row 0 shows "  1" and row 9
    // shows "10".
    const QString caption = number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
    controls.lblChan = new QLabel(caption, &form);
    controls.lblChan->setObjectName(RowControlName("lblChan", row));
    // The row's number label is not read with each control; the names carry it.
    const QString channel = QStringLiteral("Channel %1 ").arg(number);
    // The label spans from its own left edge to the frequency box.
    PlaceTwips(*controls.lblChan, ChanLabelLeft, top, FreqLeft - ChanLabelLeft, RowHeight);

    // "999.99999": digits in places 1 to 3 and 5 to 9, a fixed point in place 4.
    controls.mbChan = new QLineEdit(&form);
    controls.mbChan->setObjectName(RowControlName("mbChan", row));
    controls.mbChan->setAccessibleName(channel + QStringLiteral("receive frequency"));
    // The mask fixes the point in place 4 and admits only digits in the other places.
    controls.mbChan->setInputMask(QStringLiteral("999.99999"));
    controls.mbChan->setFont(CourierFont(12));
    PlaceTwips(*controls.mbChan, FreqLeft, top, FreqWidth, RowHeight);
    // Placement sets the design width first; the box is then only widened to fit the text, never
    // narrowed.
    controls.mbChan->setFixedWidth(std::max(controls.mbChan->width(), FreqBoxWidthForText(*controls.mbChan)));

    controls.chkOffset = new OffsetCheckBox(&form);
    controls.chkOffset->setObjectName(RowControlName("chkOffset", row));
    controls.chkOffset->setAccessibleName(channel + QStringLiteral("6.25 kHz offset"));
    // The box is centred in the row: (345 − 255) / 2 = 45 twips below the row top.
    PlaceTwips(*controls.chkOffset, OffsetLeft, top + (RowHeight - OffsetSize) / 2, OffsetSize, OffsetSize);

    controls.cmbSquelch = new QComboBox(&form);
    controls.cmbSquelch->setObjectName(RowControlName("cmbSquelch", row));
    controls.cmbSquelch->setAccessibleName(channel + QStringLiteral("squelch type"));
    controls.cmbSquelch->setFont(CourierFont(9.75));
    // Items are added in SquelchTypeNames order, so an item index is a type position.
    for (const char *name : SquelchTypeNames)
        controls.cmbSquelch->addItem(QString::fromLatin1(name));
    PlaceTwips(*controls.cmbSquelch, SquelchLeft, top, SquelchWidth, RowHeight);
    TakeWheelOnlyWithFocus(*controls.cmbSquelch);

    controls.cmbCode = new QComboBox(&form);
    controls.cmbCode->setObjectName(RowControlName("cmbCode", row));
    controls.cmbCode->setAccessibleName(channel + QStringLiteral("code"));
    controls.cmbCode->setFont(CourierFont(9.75));
    // The code list starts with only the no-code entry; ChannelRowDisplay refills it when a type
    // is shown.
    controls.cmbCode->addItem(QString::fromLatin1(NoCodeText));
    PlaceTwips(*controls.cmbCode, CodeLeft, top, CodeWidth, RowHeight);
    TakeWheelOnlyWithFocus(*controls.cmbCode);

    return controls;
}

void ChannelRow::setVisible(bool visible, bool withOffset) const
{
    lblChan->setVisible(visible);
    mbChan->setVisible(visible);
    // The offset box needs both flags; the caller passes whether the band uses that bit.
    chkOffset->setVisible(visible && withOffset);
    cmbSquelch->setVisible(visible);
    cmbCode->setVisible(visible);
}

std::array<QWidget *, 4> ChannelRow::focusOrder() const
{
    // The label takes no focus and is left out.
    return {mbChan, chkOffset, cmbSquelch, cmbCode};
}
