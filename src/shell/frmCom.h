#pragma once

#include "ChildForm.h"
#include "MainCommands.h"

class QComboBox;
class QLabel;
class QPushButton;
struct AppContext;

// The port selection window: the technician picks the serial port number
// that leads to the radio; OK stores it and tries the port at once.
class frmCom : public ChildForm
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("Com");

    frmCom(AppContext &context, PortTrial testRadioPort, QWidget *parent = nullptr);

    void load() override;

private:
    void btnOK_Click();
    void showDevice();

    AppContext &m_context;
    PortTrial m_testRadioPort;
    QLabel *m_label1;
    QComboBox *m_port;
    QLabel *m_device;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
