#include "QSerialPortLink.h"

#include "LineSettings.h"
#include "LineWakeThreshold.h"
#include "PortDevice.h"

#include <algorithm>
#include <chrono>

namespace {
// Bytes gathered per wake while a stream flows: a quarter of the wake-ups,
// and the last byte of a stream is seen at most this many byte times late.
constexpr int StreamWakeBytes = 4;
} // namespace

QSerialPortLink::QSerialPortLink()
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
    m_gatherEnd.setSingleShot(true);
    m_gatherEnd.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_gatherEnd, &QTimer::timeout, &m_port, [this] {
        // What the line holds now is taken before it reports each byte again.
        fetch();
        setWakeThreshold(1);
    });
}

bool QSerialPortLink::setPortNumber(int port)
{
    const QString device = SerialDeviceForPort(QString::number(port));
    if (device.isEmpty())
        return false;
    m_port.setPortName(device);
    return true;
}

bool QSerialPortLink::setSettings(const QString &settings)
{
    const std::optional<LineSettings> line = ParseLineSettings(settings);
    if (!line)
        return false;
    const int parityBits = line->parity == QSerialPort::NoParity ? 0 : 1;
    const double bits = 1 + int(line->dataBits) + parityBits + (line->stopBits == QSerialPort::OneStop ? 1 : 2);
    m_byteTimeNs = qint64(bits * 1e9 / line->baudRate);
    // XON/XOFF would swallow two of the radio's byte values; hardware flow
    // control would wait for lines the cable does not carry.
    return m_port.setBaudRate(line->baudRate) && m_port.setParity(line->parity) &&
           m_port.setDataBits(line->dataBits) && m_port.setStopBits(line->stopBits) &&
           m_port.setFlowControl(QSerialPort::NoFlowControl);
}

bool QSerialPortLink::open()
{
    if (m_port.isOpen()) {
        m_openError = QSerialPort::OpenError;
        return false;
    }
    m_failed = false;
    m_received.clear();
    m_streamBytes = 0;
    m_wakeThreshold = 1;
    const bool opened = m_port.open(QIODevice::ReadWrite);
    m_openError = opened ? QSerialPort::NoError : m_port.error();
    return opened;
}

QSerialPort::SerialPortError QSerialPortLink::openError() const
{
    return m_openError;
}

bool QSerialPortLink::isOpen() const
{
    return m_port.isOpen();
}

void QSerialPortLink::close()
{
    m_gatherEnd.stop();
    m_port.close();
    m_received.clear();
}

void QSerialPortLink::setReadLength(int bytes)
{
    m_readLength = bytes;
}

void QSerialPortLink::discardInput()
{
    m_received.clear();
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

void QSerialPortLink::write(const QByteArray &bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size()) {
        m_failed = true;
        return;
    }
    // QSerialPort would otherwise hold the bytes until the event loop runs.
    m_port.flush();
}

int QSerialPortLink::pendingCount() const
{
    if (!m_port.isOpen())
        return static_cast<int>(m_received.size());
    // Bytes the line holds below its wake threshold count as well: a byte
    // that has come is never taken for a time-out.
    const qint64 held = m_wakeThreshold > 1 ? BytesHeldBySystem(m_port.handle()) : 0;
    const qint64 inPort = m_port.bytesAvailable() + held;
    return static_cast<int>(m_received.size() + inPort);
}

void QSerialPortLink::awaitBytes(int count)
{
    if (!m_port.isOpen() || m_byteTimeNs <= 0)
        return;
    // A stream flows when its bytes came close together and the last one
    // just now; a lone acknowledgement is no stream.
    const bool flowing = m_streamBytes >= 2 && m_lastArrival.isValid() &&
                         m_lastArrival.nsecsElapsed() <= 2 * m_byteTimeNs;
    setWakeThreshold(flowing ? std::max(count, StreamWakeBytes) : 1);
    if (m_wakeThreshold > 1 && !m_gatherEnd.isActive())
        m_gatherEnd.start(std::chrono::ceil<std::chrono::milliseconds>(
            std::chrono::nanoseconds((m_wakeThreshold + 1) * m_byteTimeNs)));
}

void QSerialPortLink::fetch()
{
    if (!m_port.isOpen())
        return;
    QByteArray got = m_port.readAll();
    if (m_wakeThreshold > 1)
        got += TakeBytesHeldBySystem(m_port.handle());
    if (got.isEmpty())
        return;
    const bool closeToLast =
        m_lastArrival.isValid() && m_lastArrival.nsecsElapsed() <= (m_wakeThreshold + 2) * m_byteTimeNs;
    m_streamBytes = closeToLast ? m_streamBytes + int(got.size()) : int(got.size());
    m_lastArrival.start();
    m_gatherEnd.stop();
    m_received += got;
}

void QSerialPortLink::setWakeThreshold(int bytes)
{
    if (bytes != m_wakeThreshold && SetInputWakeThreshold(m_port.handle(), bytes))
        m_wakeThreshold = bytes;
    if (m_wakeThreshold <= 1)
        m_gatherEnd.stop();
}

QByteArray QSerialPortLink::read()
{
    if (m_received.size() < std::max(m_readLength, 1))
        fetch();
    const qsizetype count = m_readLength > 0 ? m_readLength : m_received.size();
    const QByteArray taken = m_received.left(count);
    m_received.remove(0, taken.size());
    return taken;
}

bool QSerialPortLink::hasFailed() const
{
    return m_failed;
}

void QSerialPortLink::onError(QSerialPort::SerialPortError error)
{
    const bool breaksLink = error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
                            error == QSerialPort::ResourceError;
    if (!breaksLink || !m_port.isOpen() || m_failed)
        return;
    m_failed = true;
    // A port whose other end has gone keeps reporting the error as fast as
    // the event loop turns; closing it ends that. Not from inside the report
    // itself: the port is still in the middle of its read there.
    QMetaObject::invokeMethod(&m_port, [this] { closeBrokenPort(); }, Qt::QueuedConnection);
}

void QSerialPortLink::closeBrokenPort()
{
    // A port opened again since the break has a healthy link of its own.
    if (!m_failed || !m_port.isOpen())
        return;
    fetch();
    m_port.close();
}
