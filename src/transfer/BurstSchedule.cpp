#include "BurstSchedule.h"

using namespace std::chrono_literals;

namespace {

// About as often as a screen shows something new: a byte waits no longer
// than a glance, the progress bar still moves smoothly, and the program wakes
// a few times for the whole image rather than once for each byte.
constexpr std::chrono::nanoseconds GroupTime = 33ms;
// A byte due at the very moment of a look may still be on its way.
constexpr std::chrono::nanoseconds LookMargin = 1ms;

int HalfBits(QSerialPort::StopBits stopBits)
{
    switch (stopBits) {
    case QSerialPort::OneStop:
        return 2;
    case QSerialPort::OneAndHalfStop:
        return 3;
    case QSerialPort::TwoStop:
        return 4;
    }
    return 2;
}

} // namespace

std::chrono::nanoseconds ByteWireTime(qint32 baudRate, QSerialPort::DataBits dataBits, QSerialPort::Parity parity,
                                      QSerialPort::StopBits stopBits)
{
    const int parityBits = parity == QSerialPort::NoParity ? 0 : 1;
    const qint64 halfBits = 2 * (1 + dataBits + parityBits) + HalfBits(stopBits);
    return std::chrono::nanoseconds(halfBits * 500'000'000 / qMax(1, baudRate));
}

QList<std::chrono::nanoseconds> BurstLookTimes(int count, std::chrono::nanoseconds byteTime)
{
    QList<std::chrono::nanoseconds> looks;
    const qint64 perGroup = byteTime.count() > 0 ? GroupTime / byteTime : 0;
    if (perGroup < 2)
        return looks;
    for (qint64 due = perGroup; due < count; due += perGroup)
        looks << due * byteTime + LookMargin;
    return looks;
}
