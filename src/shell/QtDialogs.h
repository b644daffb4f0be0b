/*
 * Declares the Dialogs implementation built on modal Qt dialogs, all parented to one widget that
 * can be replaced.
 */
#pragma once

#include "Dialogs.h"

class QWidget;

// The real, modal dialogs.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr);

    // Dialogs opened after this call use the new parent; a null parent leaves them without one.
    void setParent(QWidget *parent) { m_parent = parent; }

    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    bool choosePrinter(QPrinter &printer) override;
    bool confirmReport(const ReportRequest &request) override;
    bool previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paintPages) override;

private:
    std::optional<QString> fileName(const FileDialogRequest &request, bool save);

    // Not deleted here; set by the constructor or setParent, and may be null.
    QWidget *m_parent;
};
