#pragma once

#include <QString>

// Texts both transfer commands show.
namespace TransferMessages {
inline const QString CablePrompt =
    QStringLiteral("Make Sure Programming Cable is Connected to Programming Port On DRV-390");
inline const QString NotResponding = QStringLiteral("KLV-480 Not Responding!");
// An echo came and nothing after it within the handshake's time.
inline const QString TimeOut = QStringLiteral("KLV-480 Time Out!");
// No answer at all within the handshake's time.
inline const QString TimedOut = QStringLiteral("KLV-480 Timed Out!");
inline const QString ChecksumError = QStringLiteral("Check Sum Error!");
// The cable question's title in Send, and the success message's text and title.
inline const QString SendTitle = QStringLiteral("Send Data To KLV-480");
inline const QString ReceiveSuccess = QStringLiteral("Receive Data Successful");
} // namespace TransferMessages
