/*
 * Passes a fleet run's transfer reports to the main window. A port that fails to open goes to an
 * inner WindowTransferSink, progress goes to the window's bar, and messages go to the status
 * callback.
 */
#include "FleetWindowSink.h"

#include <QProgressBar>

#include <utility>

FleetWindowSink::FleetWindowSink(Dialogs &dialogs, ChildWindows &children, QProgressBar &bar,
                                 std::function<void(const QString &)> showMessage)
    : m_boxes(dialogs, children), m_bar(bar), m_showMessage(std::move(showMessage))
{
}

void FleetWindowSink::portOpenFailed(const QString &portText, QSerialPort::SerialPortError error)
{
    m_boxes.portOpenFailed(portText, error);
}

void FleetWindowSink::showProgress(const QString &title)
{
    m_bar.setFormat(title);
    m_bar.setValue(0);
}

void FleetWindowSink::setProgress(int bar)
{
    m_bar.setValue(bar);
}

void FleetWindowSink::closeProgress()
{
    // Closing fills the bar to its maximum instead of hiding it.
    m_bar.setValue(m_bar.maximum());
}
