#pragma once

#include "InterruptWatch.h"
#include "PortChoice.h"
#include "QSerialPortLink.h"
#include "TerminalSink.h"
#include "TransferOutcome.h"
#include "modPublics.h"

#include <QTimer>

class Console;
struct RadioExchange;

// Send and Receive for a radio command, exactly as the window program runs
// them, on the chosen port and reported on the terminal. Ctrl+C closes the
// port and ends the exchange at once.
class RadioSession
{
public:
    RadioSession(Console &console, const PortChoice &port);

    // Writes the image into the radio; byte 127 becomes the checksum first.
    TransferOutcome send(const ImageBytes &image);
    // Reads the radio; image() holds what it sent once this is Done. The band
    // it identifies is stored in the settings, as the window program's
    // Receive stores it.
    TransferOutcome receive();
    // The same for a comparison: the settings stay as they are.
    TransferOutcome receiveForCheck();

    const ImageBytes &image() const { return m_pub.RadioImage; }
    TerminalSink &sink() { return m_sink; }

private:
    TransferOutcome run(TransferOutcome (*exchange)(RadioExchange &), bool storesBand = true);

    modPublics m_pub;
    QSerialPortLink m_link;
    QTimer m_timer1;
    TerminalSink m_sink;
    InterruptWatch m_interrupt;
};

// The exit status of an exchange's end.
int ExitStatusOf(TransferOutcome outcome);
