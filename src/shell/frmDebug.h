#pragma once

#include "ChildForm.h"

class QLabel;
class QTextEdit;
struct AppContext;

// The diagnostic view "Hexdump": image bytes 0 to 127 in hex and as
// characters. A snapshot, built once when the window opens.
class frmDebug : public ChildForm
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("Debug");

    explicit frmDebug(AppContext &context, QWidget *parent = nullptr);

    void load() override;

private:
    AppContext &m_context;
    QLabel *m_label1;
    QLabel *m_label2;
    QTextEdit *m_text1;
};
