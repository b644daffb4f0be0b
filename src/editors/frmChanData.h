#pragma once

#include "ChannelRecord.h"
#include "ChannelRow.h"
#include "ChannelRowActions.h"
#include "ChildForm.h"

#include <array>
#include <functional>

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
    QList<QAction *> editActions() const override { return m_rowActions.all(); }

    // The row (0 to 15) that holds the focus, or held it last; -1 for none.
    int focusedRow() const;
    // Takes over the value typed into the focused frequency box, as leaving
    // the box does, before something else changes the channels; false, with
    // the range message, when the value is refused.
    bool letGoOfTyping();
    // The image as it is now, in every row; after a change made elsewhere.
    void showImage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeadings();
    void buildRows();
    void fitWindowToCount();
    // The image's records in every row, as at opening.
    void showRecords();
    void focusFirstControl();

    bool takeOverFrequency(int row);
    bool focusedBoxLetsGo();
    void keepTypedFrequency();
    int freqRowOf(const QObject *control) const;

    // frmChanDataRows.cpp: inserting, deleting, moving and sorting rows.
    void buildRowActions();
    void watchRowMenu(QWidget &control);
    void showRowMenu(QWidget &control, const QPoint &at);
    void offerRowActions();
    void rearrange(const QString &step, int focusRow, const std::function<void(ImageBytes &)> &change);
    void insertChannel();
    void deleteChannel();
    void moveChannel(int by);
    void sortChannels();

    void onOffsetToggled(int row, bool ticked);
    void onSquelchPicked(int row, int position);
    void onCodePicked(int row, int position);
    void onOk();

    AppContext &m_context;
    HelpTopicOnFocus *m_helpTopics;
    std::array<ChannelRow, ChannelTotal> m_rows{};
    QLabel *m_offsetHeading = nullptr;
    QPushButton *m_ok = nullptr;
    ChannelRowActions m_rowActions{};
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
