/*
 * Qt Test suite for the system data window, run inside a fresh TestShell for each test. Every test
 * opens the form through ShowSysData and reaches its controls by object name. It then picks
 * entries, types, tabs or clicks OK, and checks the radio image bytes, the band state, the
 * settings store, the help topic, the DataSaved flag and which windows stay open. The tests show
 * that a channel-count pick and a confirmed band change write the image at once. Times and the
 * name are written only at OK.
 */
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "EditorTestKit.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "frmSysData.h"
#include "modRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Copies the 15 bytes from offset 112 of the image, the range the tests fill and compare as the
// stored name; the image must hold at least 127 bytes.
QByteArray StoredName(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + 112), 15);
}

} // namespace

// Each private slot is a test function run in declaration order, with init before it and cleanup
// after it; each slot ending in _data supplies the rows for the slot of the same name without that
// suffix.
class TestFrmSysData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheDefaultImage_data();
    void opensOnTheDefaultImage();
    void channelCountIsWrittenAtOnce();
    void pickingTheShownEntryChangesNothing();
    void okWithBlankNameAndFirstEntries();
    void okStoresTypedNameAndPickedTimes();
    void closedByAnotherWindowBeforeOk_data();
    void closedByAnotherWindowBeforeOk();
    void bandChangeConfirmed();
    void bandChangeCancelledChangesNothing();
    void focusOrderAndHelpTopics();
    void windowHasNoCloseBox();
    void openedForAPictureAndClosed();
    void openWindowIsBroughtForwardAsItIs();
    void valuesOffTheListsAreShownAndKept_data();
    void valuesOffTheListsAreShownAndKept();
    void valuesOffTheListsAreWrittenWhenPicked();
    void channelCountOffTheListIsSetByAPick();
    void nameTheFieldCannotShowIsKeptUnlessEdited();

private:
    // Sets m_form, which control() reads, so open() must run before any control lookup;
    // qobject_cast yields null if the returned window is not a frmSysData.
    frmSysData *open();
    // Searches all of m_form's descendants by object name; a missing name calls qFatal, which ends
    // the whole run instead of failing one test.
    template<class T> T *control(const char *name) const;

    // Owns the shell; m_form below points into a window the shell owns and does not outlive it.
    std::unique_ptr<TestShell> m_shell;
    frmSysData *m_form = nullptr;
};

void TestFrmSysData::initTestCase()
{
    // Points the settings store at a temporary location once per run, so the band and FreqBand
    // writes below stay out of the real store.
    UseTemporarySettings();
}

void TestFrmSysData::init()
{
    // Wipes settings before every test, so a FreqBand value saved by bandChangeConfirmed cannot
    // satisfy the "none" defaults checked in later tests.
    ClearSettings();
    m_shell = std::make_unique<TestShell>();
    // Focus and key tests (Tab, Ctrl+F4) only reach widgets once the main window is active.
    QVERIFY(QTest::qWaitForWindowActive(&m_shell->main));
    // Every test starts on band 1, which is why cmbBand is expected back at index 1 after a
    // cancelled change.
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    // Baseline topic that a closing window is expected to restore.
    m_shell->pub.HelpTopic = QStringLiteral("~ABOUT");
}

void TestFrmSysData::cleanup()
{
    // Dropped first because the form is destroyed along with the shell.
    m_form = nullptr;
    m_shell.reset();
}

frmSysData *TestFrmSysData::open()
{
    m_form = qobject_cast<frmSysData *>(ShowSysData(m_shell->context));
    return m_form;
}

template<class T> T *TestFrmSysData::control(const char *name) const
{
    T *found = m_form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// One row per band 0 to 5, with the band list text and the step and IF labels the form should
// derive from it.
void TestFrmSysData::opensOnTheDefaultImage_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("bandText");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<QString>("ifText");
    QTest::newRow("band 0") << 0 << "LoBand  29.7-50" << "Chan Step: 5kHz" << "IF Freq:+70 MHz";
    QTest::newRow("band 1") << 1 << "VHF 150-174" << "Chan Step: 5/6.25kHz" << "IF Freq:+45 MHz";
    QTest::newRow("band 2") << 2 << "UHF 405-425" << "Chan Step: 12.5kHz" << "IF Freq:+45 MHz";
    QTest::newRow("band 3") << 3 << "UHF 450-470" << "Chan Step: 12.5kHz" << "IF Freq:-45 MHz";
    QTest::newRow("band 4") << 4 << "800  806-824" << "Chan Step: 6.25kHz" << "IF Freq:+45 MHz";
    QTest::newRow("band 5") << 5 << "800  850-870" << "Chan Step: 6.25kHz" << "IF Freq:-45 MHz";
}

// The band comes from the settings store, as at start-up.
void TestFrmSysData::opensOnTheDefaultImage()
{
    QFETCH(int, band);
    QFETCH(QString, bandText);
    QFETCH(QString, stepText);
    QFETCH(QString, ifText);
    // Saves the band, reads it back through LoadSettings and builds the image for it; the snapshot
    // then proves that opening writes nothing.
    modRegistry::SaveBand(static_cast<qint16>(band));
    LoadSettings(m_shell->pub);
    BuildDefaultImage(m_shell->pub, m_shell->pub.Band.FreqBand);
    const ImageBytes before = m_shell->pub.RadioImage;

    open();
    QCOMPARE(m_shell->area->activeSubWindow()->windowTitle(), QStringLiteral("System Data"));
    QCOMPARE(control<QComboBox>("cmbBand")->currentText(), bandText);
    QCOMPARE(control<QLabel>("lblStep")->text(), stepText);
    QCOMPARE(control<QLabel>("lblIF")->text(), ifText);
    QCOMPARE(control<QComboBox>("cmbChans")->currentText(), QStringLiteral("16"));
    QCOMPARE(control<QComboBox>("cmbScanSpeed")->currentText(), QStringLiteral("50mS"));
    QCOMPARE(control<QComboBox>("cmbToneTime")->currentText(), QStringLiteral("250mS"));
    QCOMPARE(control<QComboBox>("cmbDCSTime")->currentText(), QStringLiteral("340mS"));
    // The name field always shows 15 characters, padded with spaces.
    QCOMPARE(control<QLineEdit>("MB_File")->displayText(), QStringLiteral("TORVALE COMMS  "));
    QVERIFY(m_shell->dialogs.shown.isEmpty());
    QVERIFY(m_shell->pub.RadioImage == before);
    QVERIFY(m_shell->pub.DataSaved);
}

void TestFrmSysData::channelCountIsWrittenAtOnce()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Channel n has its flag byte at 18 + 4 * n, so channels 0 to 15 use offsets 18 to 78; here
    // extra bits are set on channel 7 (offset 42).
    image[18 + 4 * 6] |= 0x06; // a DCS channel keeps its type
    open();
    // Index 3 is " 4": byte 7 becomes 4, bit 0 stays set for channels 0 to 3 and is cleared from
    // channel 4 on, while channel 7 keeps its 0x06 bits.
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 3));
    QCOMPARE(control<QComboBox>("cmbChans")->currentText(), QStringLiteral(" 4"));

    QCOMPARE(image[7], quint8(4));
    for (int offset : {18, 22, 26, 30})
        QCOMPARE(image[offset], quint8(0x01));
    for (int offset = 34; offset <= 78; offset += 4)
        QCOMPARE(image[offset] & 0x01, 0);
    QCOMPARE(image[18 + 4 * 6], quint8(0x06));
    // The count write neither clears DataSaved nor closes the window.
    QVERIFY(m_shell->pub.DataSaved);
    QVERIFY(m_shell->children.window(SysDataWindowName));

    // More channels again: the same bits come back.
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 9));
    QCOMPARE(image[7], quint8(10));
    for (int channel = 0; channel < 16; ++channel)
        QCOMPARE(image[18 + 4 * channel] & 0x01, channel < 10 ? 1 : 0);
}

void TestFrmSysData::pickingTheShownEntryChangesNothing()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Proves the list writes only on a real change: re-picking "16" does not re-enable channel 10,
    // and re-picking band 1 shows no dialog and stores no setting.
    image[18 + 4 * 9] = 0x00; // channel 10 disabled although the count is 16
    const ImageBytes before = image;
    open();
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 15));
    QVERIFY(PickEntry(control<QComboBox>("cmbBand"), 1));
    QVERIFY(image == before);
    QVERIFY(m_shell->dialogs.shown.isEmpty());
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestFrmSysData::okWithBlankNameAndFirstEntries()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Off-default times and an all-'X' name, so the checks after OK can tell written values from
    // kept ones.
    image[4] = 12;
    image[5] = 30;
    image[6] = 40;
    std::fill(image.begin() + 112, image.begin() + 127, quint8('X'));
    open();
    auto *name = control<QLineEdit>("MB_File");
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    // Deleting everything still leaves 15 spaces in the field.
    QCOMPARE(name->displayText(), QString(15, u' '));
    for (const char *list : {"cmbChans", "cmbScanSpeed", "cmbToneTime", "cmbDCSTime"})
        QVERIFY(PickEntry(control<QComboBox>(list), 0));

    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    // A blank name is stored as "TORVALE COMMS  ", not as spaces or the old X's; first entries
    // store 5, 25, 30 and 1.
    QCOMPARE(StoredName(image), QByteArray("TORVALE COMMS  "));
    QCOMPARE(image[4], quint8(5));
    QCOMPARE(image[5], quint8(25));
    QCOMPARE(image[6], quint8(30));
    QCOMPARE(image[7], quint8(1));
    // OK clears DataSaved, restores the help topic and closes the window.
    QVERIFY(!m_shell->pub.DataSaved);
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(!m_shell->children.window(SysDataWindowName));
}

void TestFrmSysData::okStoresTypedNameAndPickedTimes()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    open();
    // Lowercase input is shown in upper case and padded. Entries map linearly: scan speed stores 5
    // + index (15 gives 20), tone time 25 + index (10 gives 35), DCS time 30 + index (15 gives
    // 45).
    TypeInto(control<QLineEdit>("MB_File"), QStringLiteral("ab1"));
    QCOMPARE(control<QLineEdit>("MB_File")->displayText(), QStringLiteral("AB1            "));
    QVERIFY(PickEntry(control<QComboBox>("cmbScanSpeed"), 15));
    QVERIFY(PickEntry(control<QComboBox>("cmbToneTime"), 10));
    QVERIFY(PickEntry(control<QComboBox>("cmbDCSTime"), 15));
    // Nothing but the count and the band is written before OK.
    QCOMPARE(image[4], quint8(5));
    QCOMPARE(StoredName(image), QByteArray("TORVALE COMMS  "));

    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    QCOMPARE(StoredName(image), QByteArray("AB1            "));
    QCOMPARE(image[4], quint8(20));
    QCOMPARE(image[5], quint8(35));
    QCOMPARE(image[6], quint8(45));
    // The count stays 16 because cmbChans was never picked.
    QCOMPARE(image[7], quint8(16));
}

void TestFrmSysData::closedByAnotherWindowBeforeOk_data()
{
    // Each row closes the window without OK, either by opening the channel editor or by closing
    // all forms, with DataSaved starting true or false.
    QTest::addColumn<bool>("byChannelEditor");
    QTest::addColumn<bool>("dataSaved");
    QTest::newRow("channel editor opens, saved") << true << true;
    QTest::newRow("channel editor opens, unsaved") << true << false;
    QTest::newRow("all windows closed, saved") << false << true;
}

void TestFrmSysData::closedByAnotherWindowBeforeOk()
{
    QFETCH(bool, byChannelEditor);
    QFETCH(bool, dataSaved);
    m_shell->pub.DataSaved = dataSaved;
    ImageBytes &image = m_shell->pub.RadioImage;
    open();
    TypeInto(control<QLineEdit>("MB_File"), QStringLiteral("NEW"));
    QVERIFY(PickEntry(control<QComboBox>("cmbScanSpeed"), 7));
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 7));

    // The pending name and scan speed are dropped, while the count picked at index 7 (8 channels)
    // survives; DataSaved keeps its starting value.
    if (byChannelEditor)
        ShowChanData(m_shell->context);
    else
        m_shell->children.CloseOtherForms(QString());
    QVERIFY(!m_shell->children.window(SysDataWindowName));
    QCOMPARE(image[4], quint8(5));
    QCOMPARE(StoredName(image), QByteArray("TORVALE COMMS  "));
    QCOMPARE(image[7], quint8(8)); // the count was written at once
    QCOMPARE(m_shell->pub.DataSaved, dataSaved);
    // The help topic is checked only in the close-all case.
    if (!byChannelEditor)
        QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestFrmSysData::bandChangeConfirmed()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    open();
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 3));
    // Queues the answer the shell's message box returns.
    m_shell->dialogs.messageAnswers = {MsgAnswer::Ok};
    // After a confirmed change, one Critical OK/Cancel box appears with no title. Bytes 1 and 2
    // become 4, the count returns to 16 despite the earlier pick, and every 4-byte record from 16
    // to 79 reads 129, 225, 1, 0.
    QVERIFY(PickEntry(control<QComboBox>("cmbBand"), 3));

    const QList<MessageBoxRequest> shown = m_shell->dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("This will reset all frequency\r\ninformation!"));
    QCOMPARE(shown[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QVERIFY(shown[0].title.isEmpty());

    QCOMPARE(image[1], quint8(4));
    QCOMPARE(image[2], quint8(4));
    QCOMPARE(image[7], quint8(16));
    for (int at = 16; at < 80; at += 4) {
        QCOMPARE(image[at], quint8(129));
        QCOMPARE(image[at + 1], quint8(225));
        QCOMPARE(image[at + 2], quint8(1));
        QCOMPARE(image[at + 3], quint8(0));
    }
    const BandState &band = m_shell->pub.Band;
    QCOMPARE(band.FreqBand, qint16(3));
    QCOMPARE(band.IfOffsetMHz, qint16(-45));
    QCOMPARE(band.BandLowMHz, 450.0F);
    QCOMPARE(band.BandHighMHz, 470.0F);
    QCOMPARE(control<QComboBox>("cmbBand")->currentIndex(), 3);
    QCOMPARE(control<QComboBox>("cmbChans")->currentText(), QStringLiteral("16"));
    QCOMPARE(control<QLabel>("lblStep")->text(), QStringLiteral("Chan Step: 12.5kHz"));
    QCOMPARE(control<QLabel>("lblIF")->text(), QStringLiteral("IF Freq:-45 MHz"));
    // A confirmed band is saved under FreqBand, yet DataSaved stays true.
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QString()),
             QStringLiteral("3"));
    QVERIFY(m_shell->pub.DataSaved);
}

void TestFrmSysData::bandChangeCancelledChangesNothing()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    open();
    // The count is first set to 4, so the check after cancelling shows that the earlier pick is
    // not undone.
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 3));
    const ImageBytes before = image;
    const BandState bandBefore = m_shell->pub.Band;
    m_shell->dialogs.messageAnswers = {MsgAnswer::Cancel};
    // With Cancel, the image, band state, labels and settings are all untouched, and the band list
    // returns to index 1.
    QVERIFY(PickEntry(control<QComboBox>("cmbBand"), 3));

    QCOMPARE(m_shell->dialogs.messages().size(), 1);
    QVERIFY(image == before);
    QCOMPARE(image[7], quint8(4));
    QCOMPARE(m_shell->pub.Band.FreqBand, bandBefore.FreqBand);
    QCOMPARE(m_shell->pub.Band.BandLowMHz, bandBefore.BandLowMHz);
    QCOMPARE(control<QComboBox>("cmbBand")->currentIndex(), 1);
    QCOMPARE(control<QComboBox>("cmbChans")->currentText(), QStringLiteral(" 4"));
    QCOMPARE(control<QLabel>("lblStep")->text(), QStringLiteral("Chan Step: 5/6.25kHz"));
    QCOMPARE(modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestFrmSysData::focusOrderAndHelpTopics()
{
    open();
    // Focus starts on the name field with its topic. Each Tab moves focus to the next control and
    // sets that control's topic; OK sets "~ABOUT", and the last Tab wraps back to the name.
    QCOMPARE(FocusWidget(), control<QLineEdit>("MB_File"));
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~FILE NAME"));
    const QList<QPair<const char *, const char *>> order{
        {"cmbBand", "~BAND"},         {"cmbChans", "~CHAN NUM"},  {"cmbScanSpeed", "~SCAN SPEED"},
        {"cmbToneTime", "~TONE TIME"}, {"cmbDCSTime", "~DCS TIME"}, {"btnOK", "~ABOUT"},
        {"MB_File", "~FILE NAME"},
    };
    for (const auto &[name, topic] : order) {
        PressTab();
        QCOMPARE(FocusWidget()->objectName(), QString::fromLatin1(name));
        QCOMPARE(m_shell->pub.HelpTopic, QString::fromLatin1(topic));
    }
}

void TestFrmSysData::windowHasNoCloseBox()
{
    open();
    QMdiSubWindow *window = m_shell->children.subWindowOf(*m_form);
    QVERIFY(window);
    // No title-bar buttons or system menu, and Ctrl+F4 leaves the window open and visible.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QTest::keyClick(FocusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(m_shell->children.window(SysDataWindowName));
    QVERIFY(window->isVisible());
}

// The print command opens the window fresh, takes a picture of its client
// area and closes it: only the help topic changes, as at every close.
void TestFrmSysData::openedForAPictureAndClosed()
{
    const ImageBytes before = m_shell->pub.RadioImage;
    open();
    // Only checks that a picture can be taken; closing afterwards must leave the image and
    // DataSaved alone.
    QVERIFY(!m_form->grab().isNull());
    m_shell->children.close(SysDataWindowName);
    QVERIFY(!m_shell->children.window(SysDataWindowName));
    QVERIFY(m_shell->pub.RadioImage == before);
    QVERIFY(m_shell->pub.DataSaved);
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestFrmSysData::openWindowIsBroughtForwardAsItIs()
{
    open();
    QVERIFY(PickEntry(control<QComboBox>("cmbScanSpeed"), 4));
    // Changes the image behind the open window; a second ShowSysData returns the same form without
    // reloading, so index 4 (90mS) is still shown.
    m_shell->pub.RadioImage[4] = 12; // a reload would show 120mS
    QCOMPARE(ShowSysData(m_shell->context), m_form);
    QCOMPARE(control<QComboBox>("cmbScanSpeed")->currentText(), QStringLiteral("90mS"));
}

void TestFrmSysData::valuesOffTheListsAreShownAndKept_data()
{
    // Each row holds an image offset, a value no list entry stores, the list it belongs to, and
    // the text expected for it. Times show as value × 10 mS, and counts are right-aligned to two
    // characters.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("shown");
    QTest::newRow("scan speed 0") << 4 << 0 << "cmbScanSpeed" << "0mS";
    QTest::newRow("scan speed 21") << 4 << 21 << "cmbScanSpeed" << "210mS";
    QTest::newRow("CTCSS 24") << 5 << 24 << "cmbToneTime" << "240mS";
    QTest::newRow("CTCSS 255") << 5 << 255 << "cmbToneTime" << "2550mS";
    QTest::newRow("DCS 46") << 6 << 46 << "cmbDCSTime" << "460mS";
    QTest::newRow("channels 0") << 7 << 0 << "cmbChans" << " 0";
    QTest::newRow("channels 17") << 7 << 17 << "cmbChans" << "17";
}

// Shown as the stored value in grey, no entry selected; OK leaves it.
void TestFrmSysData::valuesOffTheListsAreShownAndKept()
{
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, list);
    QFETCH(QString, shown);
    ImageBytes &image = m_shell->pub.RadioImage;
    image[offset] = static_cast<quint8>(stored);
    const ImageBytes before = image;
    open();
    auto *combo = m_form->findChild<QComboBox *>(list);
    // No entry is selected, and the placeholder carries the stored value.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), shown);
    QVERIFY(image == before);

    // OK keeps the off-list byte as it is, though it still clears DataSaved.
    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    QCOMPARE(image[offset], quint8(stored));
    QVERIFY(!m_shell->pub.DataSaved);
}

void TestFrmSysData::valuesOffTheListsAreWrittenWhenPicked()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Three off-list times. Picks write at OK (index 2 stores 7, index 0 stores 25); DCS is never
    // picked, so its byte stays 99.
    image[4] = 99;
    image[5] = 99;
    image[6] = 99;
    open();
    QVERIFY(PickEntry(control<QComboBox>("cmbScanSpeed"), 2));
    QVERIFY(PickEntry(control<QComboBox>("cmbToneTime"), 0));
    QCOMPARE(image[4], quint8(99)); // only at OK
    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    QCOMPARE(image[4], quint8(7));
    QCOMPARE(image[5], quint8(25));
    QCOMPARE(image[6], quint8(99));
}

void TestFrmSysData::channelCountOffTheListIsSetByAPick()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Because 40 is off the list, picking "16" counts as a change and is written. Closing all
    // forms makes the next open() build a fresh form that reads the image again.
    image[7] = 40;
    open();
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 15));
    QCOMPARE(image[7], quint8(16));
    m_shell->children.CloseOtherForms(QString());

    image[7] = 0;
    open();
    // From 0, index 1 stores 2 and sets bit 0 for channels 0 and 1 only.
    QVERIFY(PickEntry(control<QComboBox>("cmbChans"), 1));
    QCOMPARE(image[7], quint8(2));
    for (int channel = 0; channel < 16; ++channel)
        QCOMPARE(image[18 + 4 * channel] & 0x01, channel < 2 ? 1 : 0);
}

void TestFrmSysData::nameTheFieldCannotShowIsKeptUnlessEdited()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    // Characters the field cannot show appear as spaces. OK without editing stores the original
    // bytes back unchanged, and typing a new name replaces them in upper case.
    const QByteArray odd("radio-1\x01\xC9      ", 15);
    std::copy(odd.begin(), odd.end(), image.begin() + 112);
    open();
    QCOMPARE(control<QLineEdit>("MB_File")->displayText(), QStringLiteral("RADIO 1        "));
    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    QCOMPARE(StoredName(image), odd);

    open();
    TypeInto(control<QLineEdit>("MB_File"), QStringLiteral("radio2"));
    QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    QCOMPARE(StoredName(image), QByteArray("RADIO2         "));
}

// Generates main with a QApplication; the moc include follows because Q_OBJECT is declared in this
// .cpp.
QTEST_MAIN(TestFrmSysData)
#include "tst_frmsysdata.moc"
