#pragma once

#include "TransferSink.h"

#include <QString>

// Passes everything on to the program's own sink, and keeps the bytes of a
// Send in the radio history the moment they are about to go out, whether or
// not the radio then takes them. A history that cannot be written never
// stops the Send: the reason waits in error() for the caller to tell.
class HistoryKeepingSink : public TransferSink
{
public:
    // `band`: the band index the entry's name shows.
    HistoryKeepingSink(TransferSink &inner, int band) : m_inner(inner), m_band(band) {}

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override
    {
        m_inner.portOpenFailed(portText, error);
    }
    bool confirmCable(const QString &title) override { return m_inner.confirmCable(title); }
    void message(const TransferMessage &message) override { m_inner.message(message); }
    void aboutToSend(const ImageBytes &image) override;
    void prepareProgress(const QString &title) override { m_inner.prepareProgress(title); }
    void showProgress(const QString &title) override { m_inner.showProgress(title); }
    void setProgress(int bar) override { m_inner.setProgress(bar); }
    void closeProgress() override { m_inner.closeProgress(); }

    QString error() const { return m_error; }

private:
    TransferSink &m_inner;
    int m_band;
    QString m_error;
};
