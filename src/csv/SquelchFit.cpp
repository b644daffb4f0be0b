#include "SquelchFit.h"

#include "ChannelCsvColumns.h"
#include "CsvDecimal.h"
#include "SquelchCodes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

SquelchFit Refused(const QString &why)
{
    return {std::nullopt, why};
}

SquelchFit Chosen(int typePosition, int codeIndex)
{
    return {SquelchChoice{typePosition, codeIndex}, QString()};
}

SquelchFit CtcssFrom(const QString &toneText)
{
    const std::optional<double> hz = CsvDecimal(toneText);
    if (!hz)
        return Refused(QStringLiteral("the tone \"%1\" is not a number").arg(toneText));
    for (int i = 0; i < static_cast<int>(CtcssTones.size()); ++i) {
        // The list's tones have one decimal; a file may write more zeros.
        if (std::fabs(QByteArray(CtcssTones[i]).toDouble() - *hz) < 0.001)
            return Chosen(SquelchPosition::Ctcss, i);
    }
    return Refused(QStringLiteral("this radio has no CTCSS tone %1 Hz").arg(toneText));
}

SquelchFit DcsFrom(const QString &codeText, const QString &polarity)
{
    // Three octal digits; a leading zero may be left out.
    static const QRegularExpression digits(QStringLiteral("^[0-7]{1,3}$"));
    if (!digits.match(codeText).hasMatch())
        return Refused(QStringLiteral("the DCS code \"%1\" is not a code").arg(codeText));
    const QString code = codeText.rightJustified(3, u'0');
    int index = -1;
    for (int i = 0; i < static_cast<int>(DcsCodes.size()); ++i) {
        if (code == QLatin1String(DcsCodes[i]))
            index = i;
    }
    if (index < 0)
        return Refused(QStringLiteral("this radio has no DCS code %1").arg(code));

    // Two letters, transmit then receive; the receiver decodes the second.
    const QString letters = polarity.isEmpty() ? QStringLiteral("NN") : polarity.toUpper();
    if (letters.size() != 2 || !QStringLiteral("NR").contains(letters.at(0)) || !QStringLiteral("NR").contains(letters.at(1)))
        return Refused(QStringLiteral("the DCS polarity \"%1\" is not two of N and R").arg(polarity));
    return Chosen(letters.at(1) == u'R' ? SquelchPosition::InvDcs : SquelchPosition::Dcs, index);
}

SquelchFit CrossFrom(const ChannelCsvTable &table, const ChannelCsvRow &row)
{
    const QString mode = table.value(row, CsvColumn::CrossMode);
    const qsizetype arrow = mode.indexOf(QStringLiteral("->"));
    if (arrow < 0)
        return Refused(QStringLiteral("the cross mode \"%1\" is not one this radio can decode").arg(mode));
    const QString receive = mode.mid(arrow + 2).trimmed();
    if (receive.isEmpty())
        return Chosen(SquelchPosition::Carrier, 0);
    if (receive.compare(QStringLiteral("Tone"), Qt::CaseInsensitive) == 0)
        return CtcssFrom(table.value(row, CsvColumn::CToneFreq));
    if (receive.compare(QStringLiteral("DTCS"), Qt::CaseInsensitive) == 0) {
        const QString rxCode = table.value(row, CsvColumn::RxDtcsCode);
        return DcsFrom(rxCode.isEmpty() ? table.value(row, CsvColumn::DtcsCode) : rxCode,
                       table.value(row, CsvColumn::DtcsPolarity));
    }
    return Refused(QStringLiteral("the cross mode \"%1\" has a receive part this radio cannot decode").arg(mode));
}

} // namespace

SquelchFit FitSquelch(const ChannelCsvTable &table, const ChannelCsvRow &row)
{
    const QString tone = table.value(row, CsvColumn::Tone);
    if (tone.isEmpty())
        return Chosen(SquelchPosition::Carrier, 0);
    if (tone.compare(QStringLiteral("TSQL"), Qt::CaseInsensitive) == 0)
        return CtcssFrom(table.value(row, CsvColumn::CToneFreq));
    if (tone.compare(QStringLiteral("DTCS"), Qt::CaseInsensitive) == 0)
        return DcsFrom(table.value(row, CsvColumn::DtcsCode), table.value(row, CsvColumn::DtcsPolarity));
    if (tone.compare(QStringLiteral("Cross"), Qt::CaseInsensitive) == 0)
        return CrossFrom(table, row);
    return Refused(QStringLiteral("the tone mode \"%1\" is not one this radio can decode").arg(tone));
}

QString SquelchText(const SquelchChoice &choice)
{
    const QString type = QString::fromLatin1(SquelchTypeNames[choice.typePosition]);
    if (choice.typePosition == SquelchPosition::Carrier)
        return type;
    const QString code = CodeListEntries(choice.typePosition).value(choice.codeIndex);
    return choice.typePosition == SquelchPosition::Ctcss ? QStringLiteral("%1 %2 Hz").arg(type, code)
                                                         : QStringLiteral("%1 %2").arg(type, code);
}
