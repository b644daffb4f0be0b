#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QPrinter;

// The title every message box carries when it is given none.
inline const QString ApplicationTitle = QStringLiteral("KLV480");

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Exclamation, Question, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest
{
    MessageBoxRequest() = default;
    // Written as a list, {text, buttons, icon, title, default}, details last.
    MessageBoxRequest(QString text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      QString title = QString(), std::optional<MsgAnswer> defaultButton = std::nullopt,
                      QString details = QString())
        : text(std::move(text)), buttons(buttons), icon(icon), title(std::move(title)),
          defaultButton(defaultButton), details(std::move(details))
    {
    }

    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title; // empty: ApplicationTitle
    std::optional<MsgAnswer> defaultButton;
    QString details; // behind the box's "Show Details..." button; none when empty
};

struct FileDialogRequest
{
    QString presetPath;       // the file-name field's preset, a full path or pattern
    QString filter;           // description and pattern joined by "|"
    QString defaultExtension; // added to a name typed without one (save only)
};

// A list for the user to read before a command goes on.
struct ReportRequest
{
    QString title; // empty: ApplicationTitle
    QString summary;
    QStringList lines;
    QString acceptText; // the button that goes on; empty: the report only informs
};

// Every message box, input box, file dialog and printer dialog of the
// program goes through this interface, so that tests can answer them and
// see what was shown.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual MsgAnswer messageBox(const MessageBoxRequest &request) = 0;
    // The typed text; Cancel gives an empty text.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // The chosen full path, or none when the user cancels.
    virtual std::optional<QString> openFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest &request) = 0;
    // Lets the user set up the printer; false when the user cancels.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    // Shows a report with its accept button and Cancel; true when the user
    // accepts. A report without accept text has OK alone and gives false.
    virtual bool confirmReport(const ReportRequest &request) = 0;
    // Shows the pages that paintPages draws, as they would print, and lets
    // the user print them from there; paintPages runs again for each showing
    // and for the printer then chosen. False when the user closes it
    // without printing.
    virtual bool previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) = 0;

    MsgAnswer message(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      const QString &title = QString())
    {
        return messageBox({text, buttons, icon, title, std::nullopt});
    }
};
