#pragma once

class QTimer;
class SerialLink;
class TransferSink;
struct modPublics;

// What an exchange with the radio works with: the shared state (image, band,
// port text, TimedOut), the serial link, the time-out timer Timer1 whose
// every firing sets TimedOut, and where the exchange reports.
struct RadioExchange
{
    modPublics &pub;
    SerialLink &link;
    QTimer &Timer1;
    TransferSink &sink;
    // Whether a good receive stores the band it identifies in the settings,
    // as Receive does; a read that only checks the radio leaves them alone.
    bool storesBand = true;
};
