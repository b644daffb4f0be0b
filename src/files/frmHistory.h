#pragma once

#include "ChildForm.h"
#include "HistoryEntry.h"
#include "HistoryWindowCommands.h"

#include <QList>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct AppContext;

// "Radio History": the setups kept from and for radios, newest first, with
// Open, Compare With Current, Send to Radio, Show Folder and Delete, and how
// many days entries are kept.
class frmHistory : public ChildForm
{
    Q_OBJECT

public:
    static inline const QString Name = QStringLiteral("History");

    frmHistory(AppContext &context, HistoryWindowCommands commands, const QString &folder,
               QWidget *parent = nullptr);

    void load() override;

private:
    void fillTable();
    // The entry of the row with the focus; null when none or unreadable.
    const HistoryEntry *chosenEntry();
    void openEntry();
    void compareEntry();
    void sendEntry();
    void deleteEntry();
    void updateButtons();

    AppContext &m_context;
    HistoryWindowCommands m_commands;
    QString m_folder;
    QList<HistoryEntry> m_entries;
    QTableWidget *m_table;
    QLabel *m_folderLabel;
    QSpinBox *m_keepDays;
    QPushButton *m_open;
    QPushButton *m_compare;
    QPushButton *m_send;
    QPushButton *m_showFolder;
    QPushButton *m_delete;
};
