#pragma once

#include "ForwardingSink.h"

#include <QString>

#include <optional>

// Passes everything on to the program's own sink, and keeps the bytes of a
// Send in the radio history the moment they are about to go out, whether or
// not the radio then takes them. The same bytes sent again (radio after
// radio of a fleet) are kept once. A history that cannot be written never
// stops the Send: the reason waits in error() for the caller to tell.
class HistoryKeepingSink : public ForwardingSink
{
public:
    // `band`: the band index the entry's name shows.
    HistoryKeepingSink(TransferSink &inner, int band) : ForwardingSink(inner), m_band(band) {}

    void aboutToSend(const ImageBytes &image) override;

    QString error() const { return m_error; }

private:
    int m_band;
    std::optional<ImageBytes> m_kept;
    QString m_error;
};
