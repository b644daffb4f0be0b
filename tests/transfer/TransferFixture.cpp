/*
 * Builds a shell with a real serial link, a timer and a TransferContext over them. It watches the
 * scripted dialogs so that each message box is paired with the progress window and the port state
 * of that moment. messages() later joins these notes to the recorded boxes by index.
 */
#include "TransferFixture.h"

#include "ChildForm.h"
#include "frmProgressBar.h"
#include "modRegistry.h"

#include <QMdiSubWindow>
#include <QProgressBar>

namespace {

// A child form with nothing to load. It exists only so that a window stands under the SysData name
// for a command to close.
class StandInEditor : public ChildForm
{
public:
    void load() override {}
};

const QString SysData = QStringLiteral("SysData");

} // namespace

// transfer is declared after shell, link and Timer1, so all three are built before it takes
// references to them.
TransferFixture::TransferFixture() : transfer{shell.context, link, Timer1}
{
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1);
    // Timer1 is the connection's context object, so the connection ends together with the timer.
    QObject::connect(&Timer1, &QTimer::timeout, &Timer1, [this] { shell.pub.TimedOut = true; });

    shell.dialogs.onShown = [this](const ScriptedDialogs::Shown &shown) {
        if (shown.kind != ScriptedDialogs::Kind::Message)
            return;
        // Only message boxes are noted. This keeps both lists index-aligned with the message boxes
        // that messages() describes.
        m_progressAtMessage << progressShown();
        portOpenAtMessage << link.isOpen();
    };
}

void TransferFixture::usePortDevice(const QString &device)
{
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device1"), device);
    shell.pub.ComPortText = QStringLiteral("1");
}

void TransferFixture::openSysDataWindow()
{
    shell.children.show(SysData, [] { return new StandInEditor; });
}

bool TransferFixture::sysDataWindowOpen() const
{
    return shell.children.window(SysData) != nullptr;
}

QStringList TransferFixture::messages() const
{
    QStringList described;
    const QList<MessageBoxRequest> shown = shell.dialogs.messages();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const MessageBoxRequest &message = shown[i];
        QString text = message.text;
        if (!message.title.isEmpty())
            text += QStringLiteral(" [%1]").arg(message.title);
        if (message.icon == MsgIcon::Critical)
            text += QStringLiteral(" (critical)");
        if (message.buttons == MsgButtons::OkCancel)
            text += QStringLiteral(" OK/Cancel");
        // Example: "Check Sum Error!" with a critical icon, no title and no progress window
        // becomes "Check Sum Error! (critical)".
        if (i < m_progressAtMessage.size() && !m_progressAtMessage[i].isEmpty())
            text += QStringLiteral(" {%1}").arg(m_progressAtMessage[i]);
        described << text;
    }
    return described;
}

QString TransferFixture::progressShown() const
{
    // Returns the first visible progress form in sub-window order. For example, title T with a bar
    // at 7 gives "T: 7".
    for (QMdiSubWindow *window : shell.area->subWindowList()) {
        auto *form = qobject_cast<frmProgressBar *>(window->widget());
        if (form && window->isVisible())
            return QStringLiteral("%1: %2").arg(window->windowTitle()).arg(form->ProgressBar1->value());
    }
    return QString();
}
