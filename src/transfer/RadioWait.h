#pragma once

#include <QtGlobal>

class QTimer;
class SerialLink;
struct modPublics;

// The radio's acknowledgement of a request and of each block.
constexpr quint8 RadioAck = 0x06;
// How long the radio has to answer a request byte.
constexpr qint16 HandshakeTimeoutMs = 500;

enum class WaitOutcome { Ready, TimedOut, LinkFailed };

// Arms the time-out, then waits until at least `count` bytes are pending.
// Each pass tests the data before the time-out, so bytes already waiting when
// the interval ends are still taken. Between passes the event loop runs and
// sleeps until serial data, a timer or user input arrives.
WaitOutcome WaitForReply(SerialLink &link, QTimer &Timer1, modPublics &pub, qint16 intervalMs, int count);

enum class HandshakeOutcome {
    Acknowledged,
    WrongByte,         // the radio answered something else than RadioAck
    EchoThenTimedOut,  // the echo came, nothing after it, the time-out had elapsed
    TimedOut,
    LinkFailed,
};

struct HandshakeResult
{
    HandshakeOutcome outcome;
    quint8 byte = 0; // the wrong byte
};

// Waits for the radio's answer to the request byte just written, with one
// time-out of HandshakeTimeoutMs for the whole handshake. The request coming
// back on the cable (`echo`) is skipped once before the acknowledgement.
HandshakeResult AwaitHandshake(SerialLink &link, QTimer &Timer1, modPublics &pub, quint8 echo);

// Takes the oldest received byte; called only once a byte is pending.
quint8 TakeByte(SerialLink &link);
