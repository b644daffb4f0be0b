// The load steps of the main window, run once when it is first shown.
#include "frmMain.h"

#include "DefaultImage.h"
#include "Dialogs.h"
#include "modPublics.h"
#include "modRegistry.h"

void frmMain::showAndLoad()
{
    // Shown first, so that the start-up messages stand over the window.
    show();
    if (m_loaded)
        return;
    m_loaded = true;
    m_guard.run([this] { Form_Load(); });
}

void frmMain::Form_Load()
{
    LoadSettings(m_pub);
    BuildDefaultImage(m_pub, m_pub.Band.FreqBand);
    checkHelpFile();
    // A port that does not open is reported by the trial; the program goes on.
    if (m_commands.testRadioPort)
        m_commands.testRadioPort(m_pub.ComPortText);
}

void frmMain::checkHelpFile()
{
    m_pub.HelpFilePresent = false;
    if (m_helpFile.open(m_programFolder)) {
        m_pub.HelpFilePresent = true;
        m_pub.HelpTopic = QStringLiteral("~ABOUT");
    } else {
        m_dialogs.message(QStringLiteral("File: KLV480.hlp not found!"), MsgButtons::Ok, MsgIcon::None,
                          ApplicationTitle);
    }
}
