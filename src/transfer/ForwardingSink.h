/*
 * A TransferSink that keeps a reference to another sink and hands each report to it unchanged.
 * confirmCable passes the inner sink's answer straight back. A subclass overrides only the reports
 * it alters, and reaches the wrapped sink through inner(). Only a reference is held, so the inner
 * sink must outlive this one.
 */
#pragma once

#include "TransferSink.h"

// Passes every report on to another sink; a sink that changes one report
// overrides only that one.
class ForwardingSink : public TransferSink
{
public:
    explicit ForwardingSink(TransferSink &inner) : m_inner(inner) {}

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override
    {
        m_inner.portOpenFailed(portText, error);
    }
    // The inner sink's yes or no is returned as is.
    bool confirmCable(const QString &title) override { return m_inner.confirmCable(title); }
    void message(const TransferMessage &message) override { m_inner.message(message); }
    void aboutToSend(const ImageBytes &image) override { m_inner.aboutToSend(image); }
    void prepareProgress(const QString &title) override { m_inner.prepareProgress(title); }
    void showProgress(const QString &title) override { m_inner.showProgress(title); }
    void setProgress(int bar) override { m_inner.setProgress(bar); }
    void closeProgress() override { m_inner.closeProgress(); }

protected:
    TransferSink &inner() { return m_inner; }

private:
    TransferSink &m_inner;
};
