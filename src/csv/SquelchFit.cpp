/*
 * Turns a channel-list row's tone columns into the radio's receive squelch, a type position plus a
 * code index, or a refusal. FitSquelch chooses a path by the Tone column: TSQL goes through
 * ReceiveTone and CtcssFrom, DTCS through ReceiveCode and DcsFrom, and Cross through CrossFrom,
 * which reuses those two paths for its receive part. Each helper returns through Refused or
 * Chosen, so a fit carries either a choice or a refusal, and only CrossFrom adds a note.
 * SquelchText turns a choice back into display text from the same type and code tables.
 */
#include "SquelchFit.h"

#include "ChannelCsvColumns.h"
#include "CsvDecimal.h"
#include "SquelchCodes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

SquelchFit Refused(const QString &why)
{
    // Fields fill in declaration order: no choice, the reason as the refusal, and an empty note.
    return {std::nullopt, why, QString()};
}

SquelchFit Chosen(int typePosition, int codeIndex)
{
    return {SquelchChoice{typePosition, codeIndex}, QString(), QString()};
}

// The row's field in the first of `columns` that the header names; none when
// it names none of them.
std::optional<QString> FirstNamed(const ChannelCsvTable &table, const ChannelCsvRow &row, const QStringList &columns)
{
    // Column order is priority: when both columns exist, the first one's field is returned even if
    // it is empty.
    for (const QString &column : columns) {
        if (table.hasColumn(column))
            return table.value(row, column);
    }
    return std::nullopt;
}

QString Missing(const QStringList &columns)
{
    // One name takes the singular; several names are joined with "and" and take the plural.
    return columns.size() == 1
               ? QStringLiteral("the %1 column is missing").arg(columns.constFirst())
               : QStringLiteral("the %1 columns are missing").arg(columns.join(QStringLiteral(" and ")));
}

SquelchFit CtcssFrom(const QString &toneText)
{
    // Text that CsvDecimal cannot read is refused rather than taken as zero.
    const std::optional<double> hz = CsvDecimal(toneText);
    if (!hz)
        return Refused(QStringLiteral("the tone \"%1\" is not a number").arg(toneText));
    // The 0.001 Hz tolerance lets "88.50" match the list's "88.5", while 88.6 matches nothing and
    // is refused rather than rounded.
    for (int i = 0; i < static_cast<int>(CtcssTones.size()); ++i) {
        // The list's tones have one decimal; a file may write more zeros.
        if (std::fabs(QByteArray(CtcssTones[i]).toDouble() - *hz) < 0.001)
            return Chosen(SquelchPosition::Ctcss, i);
    }
    // The message quotes the file's own text, not a normalised number.
    return Refused(QStringLiteral("this radio has no CTCSS tone %1 Hz").arg(toneText));
}

// The receive tone: cToneFreq, or rToneFreq in a list without that column.
SquelchFit ReceiveTone(const ChannelCsvTable &table, const ChannelCsvRow &row)
{
    const QStringList columns{CsvColumn::CToneFreq, CsvColumn::RToneFreq};
    const std::optional<QString> tone = FirstNamed(table, row, columns);
    return tone ? CtcssFrom(*tone) : Refused(Missing(columns));
}

SquelchFit DcsFrom(const QString &codeText, const QString &polarity)
{
    // Three octal digits; a leading zero may be left out.
    static const QRegularExpression digits(QStringLiteral("^[0-7]{1,3}$"));
    // "23" passes and is padded to "023"; "8", "0239" and an empty field are refused here.
    if (!digits.match(codeText).hasMatch())
        return Refused(QStringLiteral("the DCS code \"%1\" is not a code").arg(codeText));
    const QString code = codeText.rightJustified(3, u'0');
    int index = -1;
    // The scan runs to the end, so index keeps the last matching position.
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
    // Only the second letter decides: "RN" gives plain DCS, "NR" gives inverted DCS.
    return Chosen(letters.at(1) == u'R' ? SquelchPosition::InvDcs : SquelchPosition::Dcs, index);
}

// The receive code: `rxCode` (RxDtcsCode) where the row has one, else
// DtcsCode.
SquelchFit ReceiveCode(const ChannelCsvTable &table, const ChannelCsvRow &row, const QString &rxCode)
{
    const QString polarity = table.value(row, CsvColumn::DtcsPolarity);
    // A non-empty RxDtcsCode from a Cross row wins over DtcsCode; FitSquelch passes an empty one,
    // so a DTCS row reads DtcsCode.
    if (!rxCode.isEmpty())
        return DcsFrom(rxCode, polarity);
    if (!table.hasColumn(CsvColumn::DtcsCode))
        return Refused(Missing({CsvColumn::DtcsCode}));
    return DcsFrom(table.value(row, CsvColumn::DtcsCode), polarity);
}

SquelchFit CrossFrom(const ChannelCsvTable &table, const ChannelCsvRow &row)
{
    // Without the column a Cross row has the format's default cross mode.
    const bool named = table.hasColumn(CsvColumn::CrossMode);
    // A CrossMode column that exists but is empty is not defaulted; the empty text has no arrow
    // and is refused.
    const QString mode = named ? table.value(row, CsvColumn::CrossMode) : QStringLiteral("Tone->Tone");
    const qsizetype arrow = mode.indexOf(QStringLiteral("->"));
    if (arrow < 0)
        return Refused(QStringLiteral("the cross mode \"%1\" is not one this radio can decode").arg(mode));
    // "Tone->" leaves an empty receive part, which means Carrier; "DTCS->Tone" decodes a CTCSS
    // tone.
    const QString receive = mode.mid(arrow + 2).trimmed();
    SquelchFit fit;
    if (receive.isEmpty())
        fit = Chosen(SquelchPosition::Carrier, 0);
    else if (receive.compare(QStringLiteral("Tone"), Qt::CaseInsensitive) == 0)
        fit = ReceiveTone(table, row);
    else if (receive.compare(QStringLiteral("DTCS"), Qt::CaseInsensitive) == 0)
        fit = ReceiveCode(table, row, table.value(row, CsvColumn::RxDtcsCode));
    else
        fit = Refused(QStringLiteral("the cross mode \"%1\" has a receive part this radio cannot decode").arg(mode));
    // The note is set after the branch, so it is kept even on a refusal.
    if (!named)
        fit.note = QStringLiteral("the CrossMode column is missing, so Tone->Tone was taken");
    return fit;
}

} // namespace

SquelchFit FitSquelch(const ChannelCsvTable &table, const ChannelCsvRow &row)
{
    const QString tone = table.value(row, CsvColumn::Tone);
    // An empty Tone means no squelch code: Carrier with code index 0.
    if (tone.isEmpty())
        return Chosen(SquelchPosition::Carrier, 0);
    if (tone.compare(QStringLiteral("TSQL"), Qt::CaseInsensitive) == 0)
        return ReceiveTone(table, row);
    if (tone.compare(QStringLiteral("DTCS"), Qt::CaseInsensitive) == 0)
        return ReceiveCode(table, row, QString());
    if (tone.compare(QStringLiteral("Cross"), Qt::CaseInsensitive) == 0)
        return CrossFrom(table, row);
    // The comparisons ignore case; any other tone mode is refused.
    return Refused(QStringLiteral("the tone mode \"%1\" is not one this radio can decode").arg(tone));
}

QString SquelchText(const SquelchChoice &choice)
{
    const QString type = QString::fromLatin1(SquelchTypeNames[choice.typePosition]);
    if (choice.typePosition == SquelchPosition::Carrier)
        return type;
    // QStringList::value gives an empty string for an index outside the list.
    const QString code = CodeListEntries(choice.typePosition).value(choice.codeIndex);
    // Only CTCSS tones carry the Hz unit; DCS codes print bare, as "DCS 023".
    return choice.typePosition == SquelchPosition::Ctcss ? QStringLiteral("%1 %2 Hz").arg(type, code)
                                                         : QStringLiteral("%1 %2").arg(type, code);
}
