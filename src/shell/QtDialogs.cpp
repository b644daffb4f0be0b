/*
 * Implements the program's dialogs with modal Qt dialogs that share one parent widget. Message
 * boxes turn the program's button, icon and answer enums into QMessageBox values and back. File
 * dialogs build a QFileDialog from a pipe-separated filter and a preset path. The report and print
 * preview dialogs are assembled on the spot. Every method runs its dialog with exec and returns
 * only once the user has closed it.
 */
#include "QtDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Maps a default answer to its button; an unknown value gives NoButton.
QMessageBox::StandardButton ToStandardButton(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// A button set outside the four known ones falls back to a lone Ok.
QMessageBox::StandardButtons ToStandardButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Exclamation becomes Qt's Warning icon; an unknown value shows no icon.
QMessageBox::Icon ToIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Needs the offered set for results with no direct match, Cancel included: Escape answers No on a
// Yes/No box, Ok on an Ok box, and Cancel otherwise.
MsgAnswer FromStandardButton(int button, MsgButtons offered)
{
    switch (button) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        // A box closed by Escape or its close control answers as its way out.
        return offered == MsgButtons::YesNo ? MsgAnswer::No
               : offered == MsgButtons::Ok  ? MsgAnswer::Ok
                                            : MsgAnswer::Cancel;
    }
}

// "KLV480 Files (*.K48)|*.K48" becomes the description Qt shows, which
// carries its own pattern.
QString QtFilter(const QString &filter)
{
    // Text without a pipe is used as it stands. Text Files|*.txt becomes Text Files (*.txt), and
    // any parts after the second are ignored.
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    const QString description = parts.at(0);
    if (description.contains(u'('))
        return description;
    return description + QStringLiteral(" (") + parts.at(1) + u')';
}

} // namespace

QtDialogs::QtDialogs(QWidget *parent) : m_parent(parent) {}

MsgAnswer QtDialogs::messageBox(const MessageBoxRequest &request)
{
    // The texts break their lines with CR LF; a bare CR would show as a glyph.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty title falls back to ApplicationTitle.
    QMessageBox box(ToIcon(request.icon), request.title.isEmpty() ? ApplicationTitle : request.title, text,
                    ToStandardButtons(request.buttons), m_parent);
    // Messages are plain text, spaces included; never guessed to be markup.
    box.setTextFormat(Qt::PlainText);
    if (request.defaultButton)
        box.setDefaultButton(ToStandardButton(*request.defaultButton));
    if (!request.details.isEmpty())
        box.setDetailedText(request.details);
    // exec returns the clicked standard button, which is mapped back using the offered set.
    return FromStandardButton(box.exec(), request.buttons);
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title)
{
    bool ok = false;
    // Cancel and an OK with empty text both give an empty string.
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

std::optional<QString> QtDialogs::fileName(const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Nor does Open insist that the file exists: the command reports that itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The commands check existence and ask before overwriting themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(QtFilter(request.filter));
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    // The preset path gives the starting folder and also the file to select, unless its name is a
    // wildcard pattern such as *.K48.
    const QFileInfo preset(request.presetPath);
    dialog.setDirectory(preset.absolutePath());
    if (!preset.fileName().contains(u'*'))
        dialog.selectFile(preset.fileName());
    // A rejected dialog and an empty selection both give nullopt; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::openFileName(const FileDialogRequest &request)
{
    return fileName(request, false);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogRequest &request)
{
    return fileName(request, true);
}

bool QtDialogs::choosePrinter(QPrinter &printer)
{
    // The dialog sets up the printer in place; false when it was not accepted.
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::confirmReport(const ReportRequest &request)
{
    // Summary wraps its words, the list keeps each line whole, and the buttons depend on
    // acceptText.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(request.title.isEmpty() ? ApplicationTitle : request.title);
    auto *summary = new QLabel(request.summary, &dialog);
    summary->setObjectName(QStringLiteral("reportSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    // A long list scrolls; its lines stay whole to be read one by one.
    auto *lines = new QPlainTextEdit(request.lines.join(u'\n'), &dialog);
    lines->setObjectName(QStringLiteral("reportLines"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(&dialog);
    // With no accept text the report only informs: its lone Ok rejects, so the call always answers
    // false.
    if (request.acceptText.isEmpty()) {
        buttons->addButton(QDialogButtonBox::Ok);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::reject);
    } else {
        // Otherwise the named button is the default and accepts, and Cancel rejects.
        buttons->addButton(request.acceptText, QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(QDialogButtonBox::Cancel);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    }
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(summary);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    dialog.resize(720, 420);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paintPages)
{
    QPrintPreviewDialog dialog(&printer, m_parent);
    // The dialog calls paintPages with its own printer on each repaint request; the lambda holds
    // paintPages by reference, which stays valid because exec returns first.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paintPages](QPrinter *target) { paintPages(*target); });
    return dialog.exec() == QDialog::Accepted;
}
