#include "QSerialPortLink.h"

#include "LineSettings.h"
#include "PortDevice.h"

QSerialPortLink::QSerialPortLink(const QString &device) : m_device(device)
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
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
    const qint64 inPort = m_port.isOpen() ? m_port.bytesAvailable() : 0;
    return static_cast<int>(m_received.size() + inPort);
}

QByteArray QSerialPortLink::read()
{
    if (m_port.isOpen())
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
    m_received += m_port.readAll();
    m_port.close();
}
