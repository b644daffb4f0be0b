/*
 * Shows a radio exchange through message boxes and a progress window. The window is made on first
 * need by prepareProgress or showProgress and is held in an optional until closeProgress destroys
 * it; setProgress before that does nothing.
 */
#include "WindowTransferSink.h"

#include "Dialogs.h"
#include "RadioPortTrial.h"
#include "TransferMessages.h"

WindowTransferSink::WindowTransferSink(Dialogs &dialogs, ChildWindows &children)
    : m_dialogs(dialogs), m_children(children)
{
}

void WindowTransferSink::portOpenFailed(const QString &portText, QSerialPort::SerialPortError error)
{
    ShowPortOpenError(m_dialogs, portText, error);
}

bool WindowTransferSink::confirmCable(const QString &title)
{
    // Only a Cancel answer stops the exchange; any other answer lets it go on.
    return m_dialogs.message(TransferMessages::CablePrompt, MsgButtons::OkCancel, MsgIcon::None, title)
           != MsgAnswer::Cancel;
}

void WindowTransferSink::message(const TransferMessage &message)
{
    const MsgIcon icon = message.icon == TransferIcon::Critical ? MsgIcon::Critical : MsgIcon::None;
    m_dialogs.message(message.text, MsgButtons::Ok, icon, message.title);
}

void WindowTransferSink::prepareProgress(const QString &title)
{
    // A second prepare keeps the existing window with its first title; showProgress still passes
    // the new title to show.
    if (!m_progress)
        m_progress.emplace(m_children, title);
}

void WindowTransferSink::showProgress(const QString &title)
{
    prepareProgress(title);
    m_progress->show(title);
}

void WindowTransferSink::setProgress(int bar)
{
    if (m_progress)
        m_progress->setBar(bar);
}

void WindowTransferSink::closeProgress()
{
    // Destroys the window; a later prepareProgress or showProgress makes a new one.
    m_progress.reset();
}
