/*
 * Puts the image's channels on the clipboard as tab-separated text and as a channel list, once the
 * channel editor has given up what is being typed.
 */
#include "AppContext.h"
#include "ChannelClipboardCommands.h"
#include "ChannelCsvExport.h"
#include "ChildWindows.h"
#include "EditorCommands.h"
#include "TabSeparatedChannels.h"
#include "frmChanData.h"
#include "modPublics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyChannels(AppContext &app)
{
    // What is typed in the channel editor is copied as it would be kept.
    auto *editor = qobject_cast<frmChanData *>(app.children.window(ChanDataWindowName));
    // When the editor cannot let go of its typing, nothing is copied.
    if (editor && !editor->letGoOfTyping())
        return;
    const QByteArray list = ExportChannelsCsv(app.pub.RadioImage, app.pub.Band);
    auto *data = new QMimeData;
    data->setText(TabSeparatedChannels(list));
    data->setData(QStringLiteral("text/csv"), list);
    QGuiApplication::clipboard()->setMimeData(data);
}
