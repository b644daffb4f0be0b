#pragma once

#include <QString>

#include <optional>

// Why a setup was kept.
enum class HistoryKind {
    Received,    // read from a radio
    Sent,        // the bytes about to be written to a radio
    BeforeWrite, // a radio's own setup, read just before it was overwritten
};

// The word in an entry's file name: "received", "sent", "before-write".
QString HistoryKindWord(HistoryKind kind);
std::optional<HistoryKind> HistoryKindFromWord(const QString &word);

// What the history window and `klv480-cli history` call it.
QString HistoryKindText(HistoryKind kind);
