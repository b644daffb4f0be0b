#pragma once

#include <QList>
#include <QSerialPort>

#include <chrono>

// How long one byte takes on the line: a start bit, the data bits, the
// parity bit if any, and the stop bits.
std::chrono::nanoseconds ByteWireTime(qint32 baudRate, QSerialPort::DataBits dataBits, QSerialPort::Parity parity,
                                      QSerialPort::StopBits stopBits);

// When to look at the line while `count` bytes come back to back, counted
// from the moment the first one set out: a little after the end of each
// group of bytes that the line carries in about 33 ms is due. The bytes after
// the last full group are taken as they come, so that the last byte is taken
// as soon as it is there, however early the other end is. Empty when a group
// would hold fewer than two bytes: at such a speed each byte is best taken
// as it comes.
QList<std::chrono::nanoseconds> BurstLookTimes(int count, std::chrono::nanoseconds byteTime);
