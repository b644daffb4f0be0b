#pragma once

#include "TransferSink.h"

// The progress display of one exchange, from the request on: got ready when
// this is made, closed on every way out once this goes out of scope. A
// failure in the data phase shows its message while the display still
// stands.
class ProgressPhase
{
public:
    ProgressPhase(TransferSink &sink, const QString &title) : m_sink(sink) { m_sink.prepareProgress(title); }
    ~ProgressPhase() { m_sink.closeProgress(); }
    ProgressPhase(const ProgressPhase &) = delete;
    ProgressPhase &operator=(const ProgressPhase &) = delete;

private:
    TransferSink &m_sink;
};
