#pragma once

#include "ChildForm.h"
#include "MainCommands.h"
#include "PortCatalog.h"

#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
struct AppContext;

// The port selection window: the technician picks the serial port number
// that leads to the radio and the serial device that number stands for,
// chosen from the ports found now; OK stores both and tries the port at once.
class frmCom : public ChildForm
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("Com");

    frmCom(AppContext &context, PortTrial testRadioPort, const PortCatalog &catalog = portCatalog(),
           QWidget *parent = nullptr);

    void load() override;

private:
    void btnOK_Click();
    void showDeviceOfPort();
    void fillDevices(const QString &selected);
    void showChosenDevice();
    void rescan();
    QString chosenDevice() const;

    AppContext &m_context;
    PortTrial m_testRadioPort;
    const PortCatalog &m_catalog;
    QList<SerialPortEntry> m_found;
    // Follows cables plugged in or pulled while the window is open.
    QTimer m_scan;
    QLabel *m_label1;
    QComboBox *m_port;
    QLabel *m_deviceCaption;
    QComboBox *m_devices;
    QLabel *m_device;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
