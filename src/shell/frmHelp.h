#pragma once

#include "ChildForm.h"

class QIODevice;
class QListWidget;
class QPushButton;
struct AppContext;

// The help window: the section of the help file for the topic current when
// it opens. It is read once, on load; a later topic shows only after the
// window has been closed and opened again.
class frmHelp : public ChildForm
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("Help");

    frmHelp(AppContext &context, QIODevice &helpFile, QWidget *parent = nullptr);

    void load() override;

private:
    AppContext &m_context;
    QIODevice &m_helpFile;
    QListWidget *m_list;
    QPushButton *m_close;
};
