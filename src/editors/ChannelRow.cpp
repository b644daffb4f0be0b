#include "ChannelRow.h"

#include "ChanDataLayout.h"
#include "OffsetCheckBox.h"
#include "SquelchCodes.h"
#include "Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QFont CourierFont(double points)
{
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

} // namespace

QString RowControlName(const char *arrayName, int row)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(row);
}

ChannelRow ChannelRow::build(QWidget &form, int row)
{
    using namespace ChanDataTwips;
    const int top = ChanRowTopTwips(row);
    ChannelRow controls{};

    // "  1" to "  9", then "10" to "16".
    const int number = row + 1;
    const QString caption = number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
    controls.lblChan = new QLabel(caption, &form);
    controls.lblChan->setObjectName(RowControlName("lblChan", row));
    PlaceTwips(*controls.lblChan, ChanLabelLeft, top, FreqLeft - ChanLabelLeft, RowHeight);

    // "999.99999": digits in places 1 to 3 and 5 to 9, a fixed point in place 4.
    controls.mbChan = new QLineEdit(&form);
    controls.mbChan->setObjectName(RowControlName("mbChan", row));
    controls.mbChan->setInputMask(QStringLiteral("999.99999"));
    controls.mbChan->setFont(CourierFont(12));
    PlaceTwips(*controls.mbChan, FreqLeft, top, FreqWidth, RowHeight);

    controls.chkOffset = new OffsetCheckBox(&form);
    controls.chkOffset->setObjectName(RowControlName("chkOffset", row));
    PlaceTwips(*controls.chkOffset, OffsetLeft, top + (RowHeight - OffsetSize) / 2, OffsetSize, OffsetSize);

    controls.cmbSquelch = new QComboBox(&form);
    controls.cmbSquelch->setObjectName(RowControlName("cmbSquelch", row));
    controls.cmbSquelch->setFont(CourierFont(9.75));
    for (const char *name : SquelchTypeNames)
        controls.cmbSquelch->addItem(QString::fromLatin1(name));
    PlaceTwips(*controls.cmbSquelch, SquelchLeft, top, SquelchWidth, RowHeight);

    controls.cmbCode = new QComboBox(&form);
    controls.cmbCode->setObjectName(RowControlName("cmbCode", row));
    controls.cmbCode->setFont(CourierFont(9.75));
    controls.cmbCode->addItem(QString::fromLatin1(NoCodeText));
    PlaceTwips(*controls.cmbCode, CodeLeft, top, CodeWidth, RowHeight);

    return controls;
}

void ChannelRow::setVisible(bool visible, bool withOffset) const
{
    lblChan->setVisible(visible);
    mbChan->setVisible(visible);
    chkOffset->setVisible(visible && withOffset);
    cmbSquelch->setVisible(visible);
    cmbCode->setVisible(visible);
}
