#pragma once

#include "ChildForm.h"

struct AppContext;
struct ByteList;
class HelpTopicOnFocus;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "System Data": the band, the number of channels, the scan speed, the
// decode dwell times and the name of the image. The band and the channel
// count are written at once; the other fields at OK.
class frmSysData : public ChildForm
{
    Q_OBJECT

public:
    explicit frmSysData(AppContext &context, QWidget *parent = nullptr);

    void load() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QGroupBox *buildFileFrame();
    QGroupBox *buildGlobalFrame();
    void watchHelpTopics();
    // The image's values in every field, as at opening.
    void showImage();
    void showBandLabels(int band);
    void showStoredByte(QComboBox &list, const ByteList &byteList);
    void storePickedByte(const QComboBox &list, const ByteList &byteList);

    void onBandPicked(int position);
    void onChansPicked(int position);
    void onOk();

    AppContext &m_context;
    HelpTopicOnFocus *m_helpTopics;
    QLineEdit *m_file = nullptr;
    QComboBox *m_band = nullptr;
    QComboBox *m_chans = nullptr;
    QComboBox *m_scanSpeed = nullptr;
    QComboBox *m_toneTime = nullptr;
    QComboBox *m_dcsTime = nullptr;
    QLabel *m_step = nullptr;
    QLabel *m_if = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_nameShownAsStored = true;
};
