#pragma once

#include "TransferSink.h"
#include "WindowTransferSink.h"

#include <functional>

class QProgressBar;

// The exchanges of a fleet run as its window shows them: a port that does
// not open as everywhere ("Error Opening Com Port" with its details), the
// progress in the window's own bar and each message in its status line, so
// that no box waits for a key between radios.
class FleetWindowSink : public TransferSink
{
public:
    FleetWindowSink(Dialogs &dialogs, ChildWindows &children, QProgressBar &bar,
                    std::function<void(const QString &)> showMessage);

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override;
    bool confirmCable(const QString &) override { return true; }
    void message(const TransferMessage &message) override { m_showMessage(message.text); }
    void prepareProgress(const QString &) override {}
    void showProgress(const QString &title) override;
    void setProgress(int bar) override;
    void closeProgress() override;

private:
    WindowTransferSink m_boxes;
    QProgressBar &m_bar;
    std::function<void(const QString &)> m_showMessage;
};
