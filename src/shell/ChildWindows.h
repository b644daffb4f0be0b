#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class ChildForm;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The top-left corner, in twips, at which a child window of the given outer
// size is centred in a main window: across at half width, down at a third of
// the height, each rounded to a 16-bit integer, and Top 500 where the top
// would be negative.
QPoint CenteredPositionTwips(QSize mainTwips, QSize childTwips);

// The named child windows of the main window. Each exists at most once.
// Names: "ChanData", "Help", "SysData", "Debug", "Com", "History", "Fleet".
class ChildWindows
{
public:
    ChildWindows(QMdiArea &area, QWidget &mainWindow);

    // The open window of that name, or null.
    QWidget *window(const QString &name) const;

    // An open window is brought forward as it is, without loading it again.
    // Otherwise the factory makes the contents, they are placed in the main
    // window under the name, their load() runs (it may size the window, call
    // CloseOtherForms and CenterChild) and the window is shown.
    QWidget *show(const QString &name, const std::function<ChildForm *()> &factory);

    // Places contents in the main window without a name (the progress window).
    QMdiSubWindow *addUnnamed(QWidget *contents);

    // Closes the named window if it is open; its own closing steps run.
    void close(const QString &name);

    // True while close() or CloseOtherForms is closing the named window: a
    // window may refuse its own close box, but not a command.
    bool closingByCommand(const QString &name) const { return m_closingByCommand == name; }

    // Closes, in this order, every window of ChanData, Help, SysData, Debug,
    // Com, History and Fleet whose name is not exactly keepName; an empty name closes all.
    void CloseOtherForms(const QString &keepName);

    // Places the window holding these contents by CenteredPositionTwips; a
    // widget that is not a child window of the main window stays where it is.
    void CenterChild(QWidget &contents);

    QMdiArea &area() const { return m_area; }
    QWidget &mainWindow() const { return m_mainWindow; }

    // The child window that holds these contents, or null.
    QMdiSubWindow *subWindowOf(QWidget &contents) const;

private:
    QMdiArea &m_area;
    QWidget &m_mainWindow;
    QHash<QString, QPointer<QMdiSubWindow>> m_open;
    QString m_closingByCommand;
};
