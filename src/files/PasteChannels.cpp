/*
 * Pastes a channel list from the clipboard into the radio image. When the channel editor is open,
 * its pending typing is settled first, the paste starts at its focused row and the editor is
 * redrawn afterwards. Otherwise the other child windows are closed and the paste starts at row 0.
 * The text is planned against the image and band, the report is shown, and only a confirmed plan
 * that brings in at least one channel is applied, under an ImageChange, after which DataSaved is
 * cleared.
 */
#include "AppContext.h"
#include "ChannelClipboardCommands.h"
#include "ChannelImportReport.h"
#include "ChannelListText.h"
#include "ChannelPaste.h"
#include "ChildWindows.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "ImageChange.h"
#include "frmChanData.h"
#include "modPublics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

const QString PasteTitle = QStringLiteral("Paste Channels");

// The clipboard's text; a channel list that only comes as text/csv is read
// as Import reads a file.
QString ClipboardBlock()
{
    // With no mime data the block is empty, and PasteChannels reports that as no text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return QString();
    // Plain text takes precedence over text/csv when the clipboard offers both.
    if (data->hasText())
        return data->text();
    return DecodeChannelList(data->data(QStringLiteral("text/csv"))).text;
}

void ReportNoBlock(Dialogs &dialogs, const QString &reason)
{
    dialogs.message(QStringLiteral("The clipboard holds no channels to paste.\n%1\nThe data in memory has not been "
                                   "changed.")
                        .arg(reason),
                    MsgButtons::Ok, MsgIcon::Exclamation, PasteTitle);
}

} // namespace

void PasteChannels(AppContext &app)
{
    // Into the channel editor's rows where it is open; otherwise, as Import,
    // with no editor holding the old channels while they change.
    auto *editor = qobject_cast<frmChanData *>(app.children.window(ChanDataWindowName));
    // If the editor will not let go of its typing, the paste is abandoned with nothing changed.
    if (editor && !editor->letGoOfTyping())
        return;
    if (!editor)
        app.children.CloseOtherForms(QString());
    // A negative focused row, meaning none, is clamped to the first row: -1 gives 0.
    const int first = editor ? std::max(editor->focusedRow(), 0) : 0;

    modPublics &pub = app.pub;
    const QString block = ClipboardBlock();
    // Text made only of whitespace counts as no text.
    if (block.trimmed().isEmpty()) {
        ReportNoBlock(app.dialogs, QStringLiteral("It holds no text."));
        return;
    }
    const ChannelImportPlan plan = PlanChannelPaste(block, pub.RadioImage, pub.Band, first);
    if (!plan.error.isEmpty()) {
        ReportNoBlock(app.dialogs, plan.error);
        return;
    }
    const bool anything = plan.importedCount() > 0;
    const ReportRequest report{PasteTitle, PasteReportSummary(plan, pub.RadioImage), ImportReportLines(plan),
                               anything ? QStringLiteral("Paste") : QString()};
    // As with Import, an empty action caption goes with nothing to paste, and a yes answer then
    // changes nothing.
    if (!app.dialogs.confirmReport(report) || !anything)
        return;
    {
        const ImageChange change(app.edits, PasteTitle);
        ApplyChannelPaste(plan, pub.RadioImage);
    }
    pub.DataSaved = false;
    // The open editor is redrawn from the image, so its rows show the pasted channels.
    if (editor)
        editor->showImage();
}
