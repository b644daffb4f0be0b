#pragma once

#include "Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Answers every dialog from a script and records what was shown. A box with
// no scripted answer left gets its first button (OK or Yes); an input box an
// empty text; a file dialog a cancel; the printer dialog a cancel; a report
// its accept button, where it has one; the print preview is closed without
// printing.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Printer, Report, Preview };
    struct Shown
    {
        Kind kind;
        MessageBoxRequest message; // Message
        QString prompt;            // Input
        QString title;             // Input
        FileDialogRequest file;    // OpenFile, SaveFile
        ReportRequest report = {}; // Report
    };

    QList<MsgAnswer> messageAnswers;
    QStringList inputAnswers;
    QList<std::optional<QString>> fileAnswers;
    std::function<bool(QPrinter &)> printerAnswer;
    QList<bool> reportAnswers;
    // Given the preview's printer and what paints its pages; true for a print.
    std::function<bool(QPrinter &, const std::function<void(QPrinter &)> &)> previewAnswer;
    // Called as each dialog is shown, before it is answered.
    std::function<void(const Shown &)> onShown;

    QList<Shown> shown;

    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    bool choosePrinter(QPrinter &printer) override;
    bool confirmReport(const ReportRequest &request) override;
    bool previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) override;

    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    // The message boxes shown, in order.
    QList<MessageBoxRequest> messages() const;
    void clear();

private:
    void record(const Shown &entry);
    std::optional<QString> nextFile();
};
