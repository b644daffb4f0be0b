#include "QSerialPortLink.h"

#include "BurstSchedule.h"
#include "LineSettings.h"
#include "PortDevice.h"

#include <cmath>

QSerialPortLink::QSerialPortLink(const QString &device) : m_device(device)
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
    QObject::connect(&m_port, &QSerialPort::readyRead, &m_port, [this] { onReadyRead(); });
    m_lookTimer.setSingleShot(true);
    m_lookTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_lookTimer, &QTimer::timeout, &m_port, [this] { look(); });
}

bool QSerialPortLink::setPortNumber(int port)
{
    const QString device = m_device.isEmpty() ? SerialDeviceForPort(QString::number(port)) : m_device;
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
    endBurst();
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
    const qint64 inPort = m_port.isOpen() && !m_holding ? m_port.bytesAvailable() : 0;
    return static_cast<int>(m_received.size() + inPort);
}

QByteArray QSerialPortLink::read()
{
    if (m_port.isOpen() && !m_holding)
        m_received += m_port.readAll();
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
    endBurst();
    m_received += m_port.readAll();
    m_port.close();
}

void QSerialPortLink::expectBurst(int count)
{
    if (!m_port.isOpen())
        return;
    const auto byteTime = ByteWireTime(m_port.baudRate(), m_port.dataBits(), m_port.parity(), m_port.stopBits());
    m_looks = BurstLookTimes(count, byteTime);
    if (m_looks.isEmpty())
        return;
    m_burstClock.start();
    holdUntilNextLook();
}

void QSerialPortLink::holdUntilNextLook()
{
    // QSerialPort stops watching the line once its buffer is full, and with
    // room for one byte it is full at the first: the rest gather in the
    // system's buffer and wake nobody.
    m_holding = true;
    m_port.setReadBufferSize(1);
    const std::chrono::nanoseconds left = m_looks.takeFirst() - std::chrono::nanoseconds(m_burstClock.nsecsElapsed());
    m_lookTimer.start(std::chrono::milliseconds(qMax<qint64>(0, std::ceil(left.count() / 1e6))));
}

void QSerialPortLink::look()
{
    // What gathered comes in at the next turn of the event loop.
    m_holding = false;
    m_port.setReadBufferSize(0);
}

void QSerialPortLink::onReadyRead()
{
    if (m_holding || m_looks.isEmpty())
        return;
    m_received += m_port.readAll();
    holdUntilNextLook();
}

void QSerialPortLink::endBurst()
{
    m_lookTimer.stop();
    m_looks.clear();
    if (m_holding && m_port.isOpen())
        m_port.setReadBufferSize(0);
    m_holding = false;
}
