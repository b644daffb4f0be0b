#pragma once

#include "InterruptWatch.h"
#include "PortChoice.h"
#include "QSerialPortLink.h"
#include "TerminalSink.h"
#include "TransferOutcome.h"
#include "modPublics.h"

#include <QTimer>

class Console;

// Send and Receive for a radio command, exactly as the window program runs
// them, on the chosen port and reported on the terminal, each setup sent or
// received kept in the radio history. Ctrl+C closes the port and ends the
// exchange at once.
class RadioSession
{
public:
    RadioSession(Console &console, const PortChoice &port);

    // Writes the image into the radio; byte 127 becomes the checksum first.
    // `band` names it in the history; with keepOldSetup the radio's own
    // setup is read into the history first, and nothing is sent without it.
    TransferOutcome send(const ImageBytes &image, int band, bool keepOldSetup);
    // Reads the radio; image() holds what it sent once this is Done. The band
    // it identifies is stored in the settings, as the window program's
    // Receive stores it.
    TransferOutcome receive();
    // The same for a comparison: the settings stay as they are.
    TransferOutcome receiveForCheck();

    const ImageBytes &image() const { return m_pub.RadioImage; }
    TerminalSink &sink() { return m_sink; }

private:
    TransferOutcome run(bool storesBand);
    // A history that cannot be written costs a line, never the command.
    void tellHistoryFault(const QString &error);

    Console &m_console;
    modPublics m_pub;
    QSerialPortLink m_link;
    QTimer m_timer1;
    TerminalSink m_sink;
    InterruptWatch m_interrupt;
};

// The port text an exchange opens for the choice: the port number, any
// number where a device of its own leads every number to it, or the stored
// port.
QString ExchangePortText(const PortChoice &port);

// The exit status of an exchange's end.
int ExitStatusOf(TransferOutcome outcome);
