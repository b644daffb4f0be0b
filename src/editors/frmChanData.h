#pragma once

#include "ChannelRecord.h"
#include "ChannelRow.h"
#include "ChildForm.h"

#include <array>

struct AppContext;
class HelpTopicOnFocus;
class QLabel;
class QPushButton;

// "KLV-480 Channel Data": one row per channel with the receive frequency, the
// offset bit (band 1), the squelch type and the tone or code. Every change
// goes straight into the image; a typed frequency when the focus leaves its
// box, and only when it lies in the band.
class frmChanData : public ChildForm
{
    Q_OBJECT

public:
    explicit frmChanData(AppContext &context, QWidget *parent = nullptr);

    void load() override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeadings();
    void buildRows();
    void fitWindowToCount();
    // The image's records in every row, as at opening.
    void showRecords();
    // After an undo or redo.
    void showImage();
    void focusFirstControl();

    bool takeOverFrequency(int row);
    bool focusedBoxLetsGo();
    void keepTypedFrequency();
    int freqRowOf(const QObject *control) const;

    void onOffsetToggled(int row, bool ticked);
    void onSquelchPicked(int row, int position);
    void onCodePicked(int row, int position);
    void onOk();

    AppContext &m_context;
    HelpTopicOnFocus *m_helpTopics;
    std::array<ChannelRow, ChannelTotal> m_rows{};
    QLabel *m_offsetHeading = nullptr;
    QPushButton *m_ok = nullptr;
    // ChanDataLoading: the rows are being filled, so no handler writes back.
    bool m_chanDataLoading = false;
    // A take-over is running; the focus moves it makes are its own.
    bool m_checking = false;
    bool m_closing = false;
    // The row whose typed value was refused and has not been edited since.
    int m_heldRow = -1;
    // It was refused during the event being handled now.
    bool m_refusedThisAttempt = false;
};
