#include "frmCom.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "PortDevice.h"
#include "PortDisplayText.h"
#include "WheelNeedsFocus.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {
constexpr int ScanIntervalMs = 1000;

const SerialPortEntry *Find(const QList<SerialPortEntry> &found, const QString &device)
{
    const auto entry = std::find_if(found.begin(), found.end(),
                                    [&device](const SerialPortEntry &port) { return port.device == device; });
    return entry == found.end() ? nullptr : &*entry;
}

// A device the system does not list now: a pseudo-terminal, a link by name,
// or a cable that is not plugged in.
QString UnlistedDeviceText(const QString &device)
{
    const QString shown = QDir::toNativeSeparators(device);
    return QFileInfo::exists(device) ? shown : QStringLiteral("%1 (not connected)").arg(shown);
}
} // namespace

frmCom::frmCom(AppContext &context, PortTrial testRadioPort, const PortCatalog &catalog, QWidget *parent)
    : ChildForm(parent), m_context(context), m_testRadioPort(std::move(testRadioPort)), m_catalog(catalog),
      m_label1(new QLabel), m_port(new QComboBox), m_deviceCaption(new QLabel), m_devices(new QComboBox),
      m_device(new QLabel), m_ok(new QPushButton), m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("frmCom"));
    setWindowTitle(QStringLiteral("Com Port"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setText(QStringLiteral("Select Com Port"));
    m_port->setObjectName(QStringLiteral("cmbPort"));
    m_deviceCaption->setObjectName(QStringLiteral("lblDevices"));
    m_deviceCaption->setText(QStringLiteral("Serial device:"));
    m_devices->setObjectName(QStringLiteral("cmbDevice"));
    m_port->setAccessibleName(QStringLiteral("Com port number"));
    m_devices->setAccessibleName(QStringLiteral("Serial device"));
    m_devices->setAccessibleDescription(
        QStringLiteral("The serial port the chosen number stands for; the list follows cables plugged in and pulled"));
    TakeWheelOnlyWithFocus(*m_port);
    TakeWheelOnlyWithFocus(*m_devices);
    m_device->setObjectName(QStringLiteral("lblDevice"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setText(QStringLiteral("Ok"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setText(QStringLiteral("Cancel"));

    // Sizes fixed here, before the window is placed: what load() and the
    // scans fill in must fit without the window growing. The device text may
    // take two lines.
    m_port->setMinimumContentsLength(2);
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_devices->setMinimumContentsLength(36);
    m_devices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_device->setWordWrap(true);
    m_device->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_device->setFixedSize(m_device->fontMetrics().horizontalAdvance(QString(48, u'x')),
                           2 * m_device->fontMetrics().lineSpacing());

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0, 1, 2);
    layout->addWidget(m_port, 1, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(m_deviceCaption, 2, 0, 1, 2);
    layout->addWidget(m_devices, 3, 0, 1, 2);
    layout->addWidget(m_device, 4, 0, 1, 2);
    layout->addWidget(m_ok, 5, 0);
    layout->addWidget(m_cancel, 5, 1);

    m_scan.setInterval(ScanIntervalMs);
    connect(&m_scan, &QTimer::timeout, this, &frmCom::rescan);
    connect(m_port, &QComboBox::currentIndexChanged, this, &frmCom::showDeviceOfPort);
    connect(m_devices, &QComboBox::currentIndexChanged, this, &frmCom::showChosenDevice);
    connect(m_ok, &QPushButton::clicked, this, &frmCom::btnOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_context.children.close(Name); });
}

void frmCom::load()
{
    m_context.children.CenterChild(*this);
    m_found = m_catalog.ports();
    {
        // One showing of the stored port's device, below.
        const QSignalBlocker quiet(m_port);
        m_port->clear();
        for (int port = FirstPortNumber; port <= LastPortNumber; ++port)
            m_port->addItem(QString::number(port));
        // A stored text that is none of the entries (the store edited by
        // hand) shows the first port rather than an empty choice.
        m_port->setCurrentIndex(std::max(0, m_port->findText(m_context.pub.ComPortText.trimmed())));
    }
    showDeviceOfPort();
    m_scan.start();
}

void frmCom::btnOK_Click()
{
    m_context.pub.ComPortText = m_port->currentText().trimmed();
    // Stored before the trial: a port that fails now is still the choice,
    // and the trial opens the device just bound.
    modRegistry::SavePort(m_context.pub.ComPortText);
    BindPortToDevice(m_port->currentText().toInt(), chosenDevice());
    if (!m_testRadioPort || m_testRadioPort(m_context.pub.ComPortText))
        m_context.children.close(Name);
}

void frmCom::showDeviceOfPort()
{
    fillDevices(SerialDeviceForPort(m_port->currentText()));
}

// The ports found now, USB cables first, then the selected number's own
// default device and the given one where the system does not list them.
void frmCom::fillDevices(const QString &selected)
{
    const int port = m_port->currentText().toInt();
    {
        const QSignalBlocker quiet(m_devices);
        m_devices->clear();
        for (const SerialPortEntry &entry : m_found)
            m_devices->addItem(PortDisplayText(entry), entry.device);
        for (const QString &device : {DefaultDeviceForPort(port), selected}) {
            if (!device.isEmpty() && m_devices->findData(device) < 0)
                m_devices->addItem(UnlistedDeviceText(device), device);
        }
        m_devices->setCurrentIndex(std::max(0, m_devices->findData(selected)));
    }
    showChosenDevice();
}

// What the chosen device is and whether a cable is there now.
void frmCom::showChosenDevice()
{
    const QString device = chosenDevice();
    const SerialPortEntry *entry = Find(m_found, device);
    const QString product = entry ? PortProductText(*entry) : QString();
    if (entry && !product.isEmpty())
        m_device->setText(QStringLiteral("Device: %1 (%2)").arg(QDir::toNativeSeparators(device), product));
    else if (entry)
        m_device->setText(QStringLiteral("Device: %1").arg(QDir::toNativeSeparators(device)));
    else
        m_device->setText(QStringLiteral("Device: ") + UnlistedDeviceText(device));
}

void frmCom::rescan()
{
    QList<SerialPortEntry> found = m_catalog.ports();
    if (found == m_found)
        return;
    m_found = std::move(found);
    fillDevices(chosenDevice());
}

QString frmCom::chosenDevice() const
{
    return m_devices->currentData().toString();
}
