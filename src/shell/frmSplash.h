#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// "Version " and the version number with a leading space in place of a
// sign: major 3, minor 0, revision 2 read "Version  3.0.2".
QString SplashVersionText(int major, int minor, int revision);

// The start-up window. After 2000 ms, or at once on a double-click or a key
// that types a character, it hides, tells that it is done (the main window
// is shown then) and closes.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    QTimer &Timer1() { return m_timer1; }

    // Ends the splash now, as its timer does; later calls do nothing.
    void finish();
    bool isFinished() const { return m_finished; }

signals:
    void done();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_picture;
    QLabel *m_productName;
    QLabel *m_version;
    QTimer m_timer1;
    bool m_finished = false;
};
