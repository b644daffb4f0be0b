#pragma once

#include "ProgressWindow.h"
#include "TransferSink.h"

#include <optional>

class ChildWindows;
class Dialogs;

// An exchange with the radio as the window program shows it: message boxes,
// the cable question with OK and Cancel, and the progress window in the
// main window.
class WindowTransferSink : public TransferSink
{
public:
    WindowTransferSink(Dialogs &dialogs, ChildWindows &children);

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override;
    bool confirmCable(const QString &title) override;
    void message(const TransferMessage &message) override;
    void prepareProgress(const QString &title) override;
    void showProgress(const QString &title) override;
    void setProgress(int bar) override;
    void closeProgress() override;

private:
    Dialogs &m_dialogs;
    ChildWindows &m_children;
    std::optional<ProgressWindow> m_progress;
};
