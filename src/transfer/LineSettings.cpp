/*
 * Turns text of the form "baud,parity,data,stop" into a LineSettings. Two helpers map the parity
 * letter and the stop-bit text to QSerialPort values, and each gives nullopt for anything else.
 */
#include "LineSettings.h"

#include <QStringList>

namespace {

std::optional<QSerialPort::Parity> ParityFromLetter(const QString &letter)
{
    // Case does not matter: "e" and "E" both mean even parity.
    const QString upper = letter.toUpper();
    if (upper == u"N")
        return QSerialPort::NoParity;
    if (upper == u"E")
        return QSerialPort::EvenParity;
    if (upper == u"O")
        return QSerialPort::OddParity;
    if (upper == u"M")
        return QSerialPort::MarkParity;
    if (upper == u"S")
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> StopBitsFromText(const QString &text)
{
    // An exact text match with no number parsing, so "2.0" or "1.50" is rejected.
    if (text == u"1")
        return QSerialPort::OneStop;
    if (text == u"1.5")
        return QSerialPort::OneAndHalfStop;
    if (text == u"2")
        return QSerialPort::TwoStop;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> ParseLineSettings(const QString &text)
{
    // Empty fields are kept, so "9600,N,8,1," gives five fields and is rejected.
    const QStringList fields = text.split(u',');
    if (fields.size() != 4)
        return std::nullopt;

    bool baudIsNumber = false;
    const qint32 baudRate = fields[0].trimmed().toInt(&baudIsNumber);
    bool dataIsNumber = false;
    const int dataBits = fields[2].trimmed().toInt(&dataIsNumber);
    const auto parity = ParityFromLetter(fields[1].trimmed());
    const auto stopBits = StopBitsFromText(fields[3].trimmed());
    if (!baudIsNumber || baudRate <= 0 || !dataIsNumber || dataBits < 5 || dataBits > 8 || !parity || !stopBits)
        return std::nullopt;

    // The range check keeps the cast within Data5 to Data8, whose values equal their bit counts.
    return LineSettings{baudRate, *parity, static_cast<QSerialPort::DataBits>(dataBits), *stopBits};
}
