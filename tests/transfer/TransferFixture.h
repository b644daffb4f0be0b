#pragma once

#include "QSerialPortLink.h"
#include "TestShell.h"
#include "TransferContext.h"

#include <QList>
#include <QStringList>
#include <QTimer>

// A bare main window with what the transfer commands need: a real serial
// link, the main window's time-out timer Timer1 (precise, 1 ms, stopped,
// each firing sets TimedOut) and the context that hands them over. It notes
// the state of the progress window and of the port as each message shows.
struct TransferFixture
{
    TransferFixture();

    // Makes port "1" lead to this device and chooses it.
    void usePortDevice(const QString &device);

    // Opens a stand-in for the system data editor, for a command to close.
    void openSysDataWindow();
    bool sysDataWindowOpen() const;

    // The same context with another link.
    TransferContext with(SerialLink &other) { return {shell.context, other, Timer1}; }

    // Each message box shown, as "text", then " [title]" when it has one,
    // " (critical)" for the stop icon, " OK/Cancel" for those buttons, and
    // " {title: bar}" when a progress window was showing.
    QStringList messages() const;
    // Whether the port was open as each message showed.
    QList<bool> portOpenAtMessage;

    // The progress window showing now, as "title: bar"; empty when none.
    QString progressShown() const;

    TestShell shell;
    QSerialPortLink link;
    QTimer Timer1;
    TransferContext transfer;

private:
    QStringList m_progressAtMessage;
};
