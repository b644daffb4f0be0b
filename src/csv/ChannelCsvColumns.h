#pragma once

#include <QString>
#include <QStringList>

// The column names of the generic channel list that radio programming tools
// exchange. A reader finds them by name, in any order.
namespace CsvColumn {
inline const QString Location = QStringLiteral("Location");
inline const QString Name = QStringLiteral("Name");
inline const QString Frequency = QStringLiteral("Frequency");
inline const QString Duplex = QStringLiteral("Duplex");
inline const QString Offset = QStringLiteral("Offset");
inline const QString Tone = QStringLiteral("Tone");
inline const QString RToneFreq = QStringLiteral("rToneFreq");
inline const QString CToneFreq = QStringLiteral("cToneFreq");
inline const QString DtcsCode = QStringLiteral("DtcsCode");
inline const QString DtcsPolarity = QStringLiteral("DtcsPolarity");
inline const QString RxDtcsCode = QStringLiteral("RxDtcsCode");
inline const QString CrossMode = QStringLiteral("CrossMode");
inline const QString Mode = QStringLiteral("Mode");
inline const QString TStep = QStringLiteral("TStep");
inline const QString Skip = QStringLiteral("Skip");
inline const QString Comment = QStringLiteral("Comment");

// The columns an export writes, in this order.
inline const QStringList Exported{Location, Name,      Frequency,    Duplex, Offset, Tone, RToneFreq,
                                  CToneFreq, DtcsCode, DtcsPolarity, Mode,   TStep,  Skip, Comment};
} // namespace CsvColumn
