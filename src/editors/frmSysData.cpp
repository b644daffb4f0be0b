/*
 * Builds the system-data editor: the radio name field, the band list and four lists of stored
 * bytes, each shown from the radio image in the shared context. Band and channel-count picks write
 * into the image at once, each in its own history step; a band change is confirmed first and its
 * band saved through modRegistry. The name and the other three lists are written only when OK is
 * pressed. A stored value with no list entry, or a name the field cannot show as stored, is
 * displayed but left in the image until the user changes it. Undo and redo rerun showImage.
 */
#include "frmSysData.h"

#include "AppContext.h"
#include "BandPlan.h"
#include "ChildWindows.h"
#include "DefaultImage.h"
#include "Dialogs.h"
#include "EditorCommands.h"
#include "HelpTopicOnFocus.h"
#include "HelpTopics.h"
#include "ImageChange.h"
#include "ImageHistory.h"
#include "StoredListValue.h"
#include "SysDataFields.h"
#include "modPublics.h"
#include "WheelNeedsFocus.h"
#include "modRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Restored by showImage whenever the stored name round-trips through the field.
const QString NameFieldDescription = QStringLiteral("Up to 15 letters and digits.");

QLabel *MakeLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// Each list is filled once here; showImage only selects within it.
QComboBox *MakeList(const QString &name, const QString &accessibleName, const QStringList &entries)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->addItems(entries);
    TakeWheelOnlyWithFocus(*list);
    return list;
}

// Fifteen positions, each a letter or a digit; letters turn into capitals as
// they are typed and an empty position shows as a space.
QLineEdit *MakeNameField()
{
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("MB_File"));
    field->setAccessibleName(QStringLiteral("Radio name"));
    field->setAccessibleDescription(NameFieldDescription);
    field->setInputMask(QStringLiteral(">nnnnnnnnnnnnnnn"));
    // The mask alone lets any script's letters through; the name is stored
    // one byte a character.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9 ]*")), field));
    return field;
}

QStringList BandListTexts()
{
    QStringList texts;
    // One entry per band-table row in table order, so a band number is also its list position.
    for (const BandInfo &band : BandTable())
        texts << QString::fromLatin1(band.listText);
    return texts;
}

} // namespace

frmSysData::frmSysData(AppContext &context, QWidget *parent)
    : ChildForm(parent), m_context(context), m_helpTopics(new HelpTopicOnFocus(context.pub.HelpTopic, this))
{
    setObjectName(QStringLiteral("frmSysData"));
    setWindowTitle(QStringLiteral("System Data"));

    // The file frame takes the spare width; OK sits beside it, vertically centred.
    auto *top = new QHBoxLayout;
    top->addWidget(buildFileFrame(), 1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    top->addWidget(m_ok, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildGlobalFrame());

    // Tab order runs from name through band, count, scan speed and both dwell times to OK, apart
    // from the layout's visual order.
    setTabOrder(m_file, m_band);
    setTabOrder(m_band, m_chans);
    setTabOrder(m_chans, m_scanSpeed);
    setTabOrder(m_scanSpeed, m_toneTime);
    setTabOrder(m_toneTime, m_dcsTime);
    setTabOrder(m_dcsTime, m_ok);
    watchHelpTopics();

    // activated fires only for user picks, so the selections showImage makes write nothing back.
    connect(m_band, &QComboBox::activated, this, &frmSysData::onBandPicked);
    connect(m_chans, &QComboBox::activated, this, &frmSysData::onChansPicked);
    connect(m_ok, &QPushButton::clicked, this, &frmSysData::onOk);
    connect(&context.edits, &ImageHistory::restored, this, &frmSysData::showImage);
}

QGroupBox *frmSysData::buildFileFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("File"));
    frame->setObjectName(QStringLiteral("Frame3"));
    m_file = MakeNameField();
    auto *row = new QHBoxLayout(frame);
    row->addWidget(MakeLabel(QStringLiteral("lblFile"), QStringLiteral("File Name:")));
    row->addWidget(m_file, 1);
    return frame;
}

QGroupBox *frmSysData::buildGlobalFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Global Data"));
    frame->setObjectName(QStringLiteral("Frame1"));
    m_band = MakeList(QStringLiteral("cmbBand"), QStringLiteral("Band"), BandListTexts());
    m_chans = MakeList(QStringLiteral("cmbChans"), QStringLiteral("Number of channels"), ListEntries(ChannelCountList));
    m_scanSpeed = MakeList(QStringLiteral("cmbScanSpeed"), QStringLiteral("Scan speed"), ListEntries(ScanSpeedList));
    m_toneTime = MakeList(QStringLiteral("cmbToneTime"), QStringLiteral("CTCSS decode dwell time"),
                          ListEntries(CtcssDwellList));
    m_dcsTime = MakeList(QStringLiteral("cmbDCSTime"), QStringLiteral("DCS decode dwell time"),
                         ListEntries(DcsDwellList));
    m_step = MakeLabel(QStringLiteral("lblStep"), QString());
    m_if = MakeLabel(QStringLiteral("lblIF"), QString());

    auto *bandLabels = new QVBoxLayout;
    bandLabels->addWidget(m_step);
    bandLabels->addWidget(m_if);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(MakeLabel(QStringLiteral("lblBand"), QStringLiteral("Band")), 0, 0);
    grid->addWidget(m_band, 1, 0);
    grid->addLayout(bandLabels, 0, 1, 2, 3);
    auto *dwell = MakeLabel(QStringLiteral("lblDwell"), QStringLiteral("Decode Dwell Time"));
    grid->addWidget(dwell, 2, 2, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(MakeLabel(QStringLiteral("Label1"), QStringLiteral("Number Of Chans")), 3, 0);
    grid->addWidget(MakeLabel(QStringLiteral("lblScanSpeed"), QStringLiteral("Scan Speed")), 3, 1);
    grid->addWidget(MakeLabel(QStringLiteral("lblToneTime"), QStringLiteral("CTCSS")), 3, 2);
    grid->addWidget(MakeLabel(QStringLiteral("lblDCSTime"), QStringLiteral("DCS")), 3, 3);
    grid->addWidget(m_chans, 4, 0);
    grid->addWidget(m_scanSpeed, 4, 1);
    grid->addWidget(m_toneTime, 4, 2);
    grid->addWidget(m_dcsTime, 4, 3);
    return frame;
}

void frmSysData::watchHelpTopics()
{
    m_helpTopics->watch(m_file, HelpTopics::FileName);
    m_helpTopics->watch(m_band, HelpTopics::Band);
    m_helpTopics->watch(m_chans, HelpTopics::ChanNum);
    m_helpTopics->watch(m_scanSpeed, HelpTopics::ScanSpeed);
    m_helpTopics->watch(m_toneTime, HelpTopics::ToneTime);
    m_helpTopics->watch(m_dcsTime, HelpTopics::DcsTime);
    m_helpTopics->watch(m_ok, HelpTopics::About);
}

void frmSysData::load()
{
    ChildWindows &children = m_context.children;
    if (QMdiSubWindow *window = children.subWindowOf(*this)) {
        // No close box and no minimise or maximise: the user leaves with OK.
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Removing the system menu also removes its Close item.
        window->setSystemMenu(nullptr);
        // The subwindow shrinks to the layout once its frame has changed.
        window->adjustSize();
    }
    children.CloseOtherForms(SysDataWindowName);
    children.CenterChild(*this);
    showImage();
}

void frmSysData::showImage()
{
    const ImageBytes &image = m_context.pub.RadioImage;
    m_file->setText(NameFieldText(image));
    // The cursor goes to the start so the beginning of the name shows.
    m_file->setCursorPosition(0);
    // Remembered for OK, which stores the field only when this holds or the user edited it.
    m_nameShownAsStored = NameFieldShowsStoredName(image);
    if (!m_nameShownAsStored) {
        m_file->setAccessibleDescription(QStringLiteral(
            "The stored name holds characters this field cannot show; it stays as it is unless you type a new "
            "one. Allowed: up to 15 letters and digits."));
    } else {
        m_file->setAccessibleDescription(NameFieldDescription);
    }

    const qint16 band = m_context.pub.Band.FreqBand;
    // An invalid band leaves the step and IF labels as they were.
    showBandLabels(band);
    // A band that IsValidBand rejects selects nothing and shows its number in grey.
    ShowStoredValue(*m_band, IsValidBand(band) ? std::optional<int>(band) : std::nullopt, QString::number(band));

    showStoredByte(*m_scanSpeed, ScanSpeedList);
    showStoredByte(*m_toneTime, CtcssDwellList);
    showStoredByte(*m_dcsTime, DcsDwellList);
    showStoredByte(*m_chans, ChannelCountList);
}

void frmSysData::showBandLabels(int band)
{
    if (!IsValidBand(band))
        return;
    m_step->setText(QString::fromLatin1(BandTable()[band].stepLabel));
    m_if->setText(QString::fromLatin1(BandTable()[band].ifLabel));
}

void frmSysData::showStoredByte(QComboBox &list, const ByteList &byteList)
{
    // Each byte list names its own offset in the image; the stored byte is mapped to a list
    // position, or shown as text when it has none.
    const quint8 stored = m_context.pub.RadioImage[byteList.imageOffset];
    ShowStoredValue(list, ListPosition(byteList, stored), byteList.text(stored));
}

void frmSysData::storePickedByte(const QComboBox &list, const ByteList &byteList)
{
    // A stored value that has no entry stays until the user picks one.
    if (list.currentIndex() >= 0)
        m_context.pub.RadioImage[byteList.imageOffset] = ListByte(byteList, list.currentIndex());
}

void frmSysData::onBandPicked(int position)
{
    modPublics &pub = m_context.pub;
    // Picking the band already stored asks nothing and changes nothing.
    if (position == pub.Band.FreqBand)
        return;
    const MsgAnswer answer = m_context.dialogs.message(QStringLiteral("This will reset all frequency\r\ninformation!"),
                                                       MsgButtons::OkCancel, MsgIcon::Critical);
    if (answer != MsgAnswer::Ok) {
        // Cancel leaves everything as it was: the band, the image and the
        // stored band.
        m_band->setCurrentIndex(pub.Band.FreqBand);
        return;
    }
    {
        const ImageChange change(m_context.edits, QStringLiteral("Band"));
        // The history step ends with this block, before the labels and the channel count are
        // redrawn.
        ApplyBandChange(pub.RadioImage, pub.Band, position);
    }
    showBandLabels(position);
    // The channel count is shown again from the image, which the band change may have rewritten.
    showStoredByte(*m_chans, ChannelCountList);
    // Saves the band as ApplyBandChange has now set it.
    modRegistry::SaveBand(pub.Band.FreqBand);
}

void frmSysData::onChansPicked(int position)
{
    // Stored at once as its own history step, not held back for OK.
    const ImageChange change(m_context.edits, QStringLiteral("Number of Channels"));
    ApplyChannelCount(m_context.pub.RadioImage, ListByte(ChannelCountList, position));
}

void frmSysData::onOk()
{
    modPublics &pub = m_context.pub;
    {
        const ImageChange change(m_context.edits, QStringLiteral("System Data"));
        // A name that the field cannot show as it is stored is kept unless
        // the user edits the field.
        if (m_nameShownAsStored || m_file->isModified()) {
            // A blank name is replaced by the default file name, which is then stored.
            if (m_file->displayText().trimmed().isEmpty())
                m_file->setText(QString::fromLatin1(DefaultRadioFileName));
            StoreNameField(pub.RadioImage, m_file->displayText());
        }
        // A list still showing a stored value with no entry is skipped.
        storePickedByte(*m_scanSpeed, ScanSpeedList);
        storePickedByte(*m_toneTime, CtcssDwellList);
        storePickedByte(*m_dcsTime, DcsDwellList);
        storePickedByte(*m_chans, ChannelCountList);
    }
    // Marked unsaved on every OK, even when nothing differs.
    pub.DataSaved = false;
    m_context.children.close(SysDataWindowName);
    pub.HelpTopic = HelpTopics::About;
}

void frmSysData::closeEvent(QCloseEvent *event)
{
    // Resets the help topic on any close, including one started by a command.
    m_context.pub.HelpTopic = HelpTopics::About;
    ChildForm::closeEvent(event);
}
