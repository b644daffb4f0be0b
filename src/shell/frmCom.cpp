#include "frmCom.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "PortDevice.h"
#include "WheelNeedsFocus.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace {
constexpr int PortCount = 8;

bool DevicePresent(const QString &device)
{
    if (QFileInfo::exists(device))
        return true;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.begin(), ports.end(), [&device](const QSerialPortInfo &port) {
        return port.portName() == device || port.systemLocation() == device;
    });
}

// Which cable a port number means on this computer.
QString DeviceText(const QString &portText)
{
    const QString device = SerialDeviceForPort(portText);
    if (device.isEmpty())
        return QStringLiteral("No serial device has this number.");
    const QString shown = QDir::toNativeSeparators(device);
    return DevicePresent(device) ? QStringLiteral("Device: %1").arg(shown)
                                 : QStringLiteral("Device: %1 (not connected)").arg(shown);
}
} // namespace

frmCom::frmCom(AppContext &context, PortTrial testRadioPort, QWidget *parent)
    : ChildForm(parent), m_context(context), m_testRadioPort(std::move(testRadioPort)), m_label1(new QLabel),
      m_port(new QComboBox), m_device(new QLabel), m_ok(new QPushButton), m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("frmCom"));
    setWindowTitle(QStringLiteral("Com Port"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setText(QStringLiteral("Select Com Port"));
    m_port->setObjectName(QStringLiteral("cmbPort"));
    m_port->setAccessibleName(QStringLiteral("Com port number"));
    TakeWheelOnlyWithFocus(*m_port);
    m_device->setObjectName(QStringLiteral("lblDevice"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setText(QStringLiteral("Ok"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setText(QStringLiteral("Cancel"));

    // Sizes fixed here, before the window is placed: what load() fills in
    // must fit without the window growing. The device text may take two lines.
    m_port->setMinimumContentsLength(2);
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_device->setWordWrap(true);
    m_device->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_device->setFixedSize(m_device->fontMetrics().horizontalAdvance(QString(36, u'x')),
                           2 * m_device->fontMetrics().lineSpacing());

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0, 1, 2);
    layout->addWidget(m_port, 1, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(m_device, 2, 0, 1, 2);
    layout->addWidget(m_ok, 3, 0);
    layout->addWidget(m_cancel, 3, 1);

    connect(m_port, &QComboBox::currentIndexChanged, this, &frmCom::showDevice);
    connect(m_ok, &QPushButton::clicked, this, &frmCom::btnOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_context.children.close(Name); });
}

void frmCom::load()
{
    m_context.children.CenterChild(*this);
    m_port->clear();
    for (int port = 1; port <= PortCount; ++port)
        m_port->addItem(QString::number(port));
    // A stored text that is none of the entries (the store edited by hand)
    // shows the first port rather than an empty choice.
    m_port->setCurrentIndex(std::max(0, m_port->findText(m_context.pub.ComPortText.trimmed())));
    showDevice();
}

void frmCom::btnOK_Click()
{
    m_context.pub.ComPortText = m_port->currentText().trimmed();
    // Stored before the trial: a port that fails now is still the choice.
    modRegistry::SavePort(m_context.pub.ComPortText);
    if (!m_testRadioPort || m_testRadioPort(m_context.pub.ComPortText))
        m_context.children.close(Name);
}

void frmCom::showDevice()
{
    m_device->setText(DeviceText(m_port->currentText()));
}
