/*
 * Answers each dialog call in two steps. First record logs the call: it appends the entry to shown
 * and then calls onShown, before any answer exists. Then the call takes the front of that kind's
 * answer queue. When the queue is empty, a default is chosen from the request. The printer and
 * preview calls defer to their callbacks when these are set and cancel otherwise.
 */
#include "ScriptedDialogs.h"

void ScriptedDialogs::record(const Shown &entry)
{
    shown.append(entry);
    if (onShown)
        onShown(entry);
}

MsgAnswer ScriptedDialogs::messageBox(const MessageBoxRequest &request)
{
    record({Kind::Message, request, {}, {}, {}});
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    // The default depends on the buttons: a box with Yes/No gets Yes, and one with OK gets OK.
    switch (request.buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    }
    // Reached only for a buttons value outside the cases listed above.
    return MsgAnswer::Ok;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title)
{
    record({Kind::Input, {}, prompt, title, {}});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogs::nextFile()
{
    // A queued std::nullopt is a scripted cancel. Open and save share this one queue, so their
    // answers are taken in call order.
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogs::openFileName(const FileDialogRequest &request)
{
    record({Kind::OpenFile, {}, {}, {}, request});
    return nextFile();
}

std::optional<QString> ScriptedDialogs::saveFileName(const FileDialogRequest &request)
{
    record({Kind::SaveFile, {}, {}, {}, request});
    return nextFile();
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer)
{
    record({Kind::Printer, {}, {}, {}, {}});
    return printerAnswer ? printerAnswer(printer) : false;
}

bool ScriptedDialogs::confirmReport(const ReportRequest &request)
{
    // report is assigned after construction because the initialiser gives values only for the
    // first five members.
    Shown entry{Kind::Report, {}, {}, {}, {}};
    entry.report = request;
    record(entry);
    if (!reportAnswers.isEmpty())
        return reportAnswers.takeFirst();
    // With no scripted answer, the report is accepted only when it offers an accept button, that
    // is, when acceptText is non-empty.
    return !request.acceptText.isEmpty();
}

bool ScriptedDialogs::previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paintPages)
{
    record({Kind::Preview, {}, {}, {}, {}});
    return previewAnswer ? previewAnswer(printer, paintPages) : false;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const MessageBoxRequest &m : messages())
        texts << m.text;
    return texts;
}

QList<MessageBoxRequest> ScriptedDialogs::messages() const
{
    QList<MessageBoxRequest> result;
    for (const Shown &entry : shown) {
        if (entry.kind == Kind::Message)
            result << entry.message;
    }
    return result;
}

// Empties the log and every answer queue. The callbacks stay as they were set.
void ScriptedDialogs::clear()
{
    shown.clear();
    messageAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    reportAnswers.clear();
}
