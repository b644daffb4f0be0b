/*
 * Drives the channel data form through a test shell. Each test builds the default image for a
 * band, adjusts single channel records, opens the form with ShowChanData, then types, tabs, clicks
 * and closes as a user or a command would. The checks cover what the form shows for the stored
 * bytes, and when a typed frequency is snapped, range-checked and written. They also cover how
 * squelch type and code picks rewrite the flag and code bytes, which help topic the focus sets,
 * and when DataSaved changes. setRecord and record read and write a row's four bytes directly in
 * the shell's image, so expectations are stated as stored bytes.
 */
#include "ChannelRecord.h"
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "EditorTestKit.h"
#include "OffsetCheckBox.h"
#include "SysDataFields.h"
#include "TestShell.h"
#include "Twips.h"
#include "frmChanData.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A row's four stored bytes in image order, so expectations compare exactly what the form writes.
struct Record
{
    quint8 high, low, flags, code;
    bool operator==(const Record &) const = default;
};

} // namespace

// The metatype lets Record be a data column, and the toString below prints it on a failed
// QCOMPARE.
Q_DECLARE_METATYPE(Record)

namespace QTest {
template<> char *toString(const Record &r)
{
    // QTest frees the returned string with delete[], hence the qstrdup copy.
    return qstrdup(QString::asprintf("{0x%02X, 0x%02X, 0x%02X, %d}", r.high, r.low, r.flags, r.code).toLatin1().constData());
}
} // namespace QTest

class TestFrmChanData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheDefaultImage_data();
    void opensOnTheDefaultImage();
    void showsTheRowsUpToTheCount();
    void frequencyTakeOver_data();
    void frequencyTakeOver();
    void refusedValueHoldsTheFocus();
    void userCloseIsRefusedOutOfBand();
    void otherWindowsAndPopupsCheckNothing();
    void commandCloseKeepsATypedValueInBand_data();
    void commandCloseKeepsATypedValueInBand();
    void offsetToggleMovesOntoTheNewGrid_data();
    void offsetToggleMovesOntoTheNewGrid();
    void squelchTypeChange_data();
    void squelchTypeChange();
    void codePickIsWritten();
    void offsetBoxIsFlatWhileFocused();
    void openingAndClosingKeepsDataSaved_data();
    void openingAndClosingKeepsDataSaved();
    void focusMovesRowByRow_data();
    void focusMovesRowByRow();
    void openedForAPictureAndClosed();
    void dividerWithoutStep();
    void frequencyOutOfShape_data();
    void frequencyOutOfShape();
    void storedTypeWithoutList_data();
    void storedTypeWithoutList();
    void codePastItsList_data();
    void codePastItsList();
    void channelCountOutsideItsRange_data();
    void channelCountOutsideItsRange();

private:
    void useBand(int band);
    void setRecord(int row, Record record);
    Record record(int row) const;
    frmChanData *open();
    QMdiSubWindow *window() const;
    template<class T> T *control(const char *arrayName, int row) const;
    QLineEdit *box(int row) const { return control<QLineEdit>("mbChan", row); }
    OffsetCheckBox *offset(int row) const { return control<OffsetCheckBox>("chkOffset", row); }
    QComboBox *types(int row) const { return control<QComboBox>("cmbSquelch", row); }
    QComboBox *codes(int row) const { return control<QComboBox>("cmbCode", row); }
    QPushButton *okButton() const;

    std::unique_ptr<TestShell> m_shell;
    frmChanData *m_form = nullptr;
};

void TestFrmChanData::init()
{
    m_shell = std::make_unique<TestShell>();
    QVERIFY(QTest::qWaitForWindowActive(&m_shell->main));
    // Band 1 is the default because it alone has the 6.25 kHz offset boxes.
    useBand(1);
    // A topic the form never sets, so tests can tell whether opening or closing replaced it.
    m_shell->pub.HelpTopic = QStringLiteral("~ABOUT");
}

void TestFrmChanData::cleanup()
{
    m_form = nullptr;
    m_shell.reset();
}

void TestFrmChanData::useBand(int band)
{
    // The band is set before the image is built, because the default records depend on it.
    m_shell->pub.Band.FreqBand = static_cast<qint16>(band);
    BuildDefaultImage(m_shell->pub, band);
}

void TestFrmChanData::setRecord(int row, Record r)
{
    ImageBytes &image = m_shell->pub.RadioImage;
    const int at = ChannelRecordOffset(row);
    image[at] = r.high;
    image[at + 1] = r.low;
    image[at + 2] = r.flags;
    image[at + 3] = r.code;
}

Record TestFrmChanData::record(int row) const
{
    const ImageBytes &image = m_shell->pub.RadioImage;
    const int at = ChannelRecordOffset(row);
    return {image[at], image[at + 1], image[at + 2], image[at + 3]};
}

frmChanData *TestFrmChanData::open()
{
    m_form = qobject_cast<frmChanData *>(ShowChanData(m_shell->context));
    return m_form;
}

QMdiSubWindow *TestFrmChanData::window() const
{
    return m_shell->children.subWindowOf(*m_form);
}

template<class T> T *TestFrmChanData::control(const char *arrayName, int row) const
{
    const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(row);
    T *found = m_form->findChild<T *>(name);
    // A missing control stops the whole run, naming it, instead of failing later on a null
    // pointer.
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QPushButton *TestFrmChanData::okButton() const
{
    return m_form->findChild<QPushButton *>(QStringLiteral("cmdOK"));
}

void TestFrmChanData::opensOnTheDefaultImage_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    // Every record of a fresh image holds the band's new-channel frequency, shown in the box's
    // fixed three-plus-five-digit shape, e.g. "040.10000".
    QTest::newRow("band 0") << 0 << "040.10000";
    QTest::newRow("band 1") << 1 << "160.61000";
    QTest::newRow("band 2") << 2 << "415.61250";
    QTest::newRow("band 3") << 3 << "460.61250";
    QTest::newRow("band 4") << 4 << "815.61250";
    QTest::newRow("band 5") << 5 << "860.61250";
}

void TestFrmChanData::opensOnTheDefaultImage()
{
    QFETCH(int, band);
    QFETCH(QString, text);
    useBand(band);
    const ImageBytes before = m_shell->pub.RadioImage;
    open();

    QCOMPARE(window()->windowTitle(), QStringLiteral("KLV-480 Channel Data"));
    const bool band1 = band == 1;
    // The offset heading and boxes exist only in band 1.
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblHeadingOffset"))->isVisibleTo(m_form), band1);
    for (int row = 0; row < ChannelTotal; ++row) {
        QCOMPARE(box(row)->displayText(), text);
        QVERIFY(box(row)->isVisibleTo(m_form));
        QCOMPARE(offset(row)->isVisibleTo(m_form), band1);
        QVERIFY(!offset(row)->isChecked());
        QCOMPARE(types(row)->currentText(), QStringLiteral("Carrier"));
        QCOMPARE(codes(row)->currentText(), QStringLiteral("----"));
        QVERIFY(!codes(row)->isEnabled());
    }
    QCOMPARE(control<QLabel>("lblChan", 0)->text(), QStringLiteral("  1"));
    QCOMPARE(control<QLabel>("lblChan", 8)->text(), QStringLiteral("  9"));
    QCOMPARE(control<QLabel>("lblChan", 15)->text(), QStringLiteral("16"));
    // The first frequency box takes the focus on opening, which sets the channel data help topic.
    QCOMPARE(FocusWidget(), box(0));
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~CHANNEL DATA"));
    // Filling the controls writes nothing back and leaves DataSaved as it was.
    QVERIFY(m_shell->pub.RadioImage == before);
    QVERIFY(m_shell->pub.DataSaved);
}

void TestFrmChanData::showsTheRowsUpToTheCount()
{
    ImageBytes &image = m_shell->pub.RadioImage;
    ApplyChannelCount(image, 4);
    // Row 1 lies inside the count but has its enabled bit clear, so it stays hidden.
    setRecord(1, {0xA0, 0xA2, 0x00, 0x00}); // inside the count, yet disabled
    const ImageBytes before = image;
    open();

    // The height follows the count byte, 1335 + 4 × 360 = 2775 twips, even though only three rows
    // are shown.
    QCOMPARE(window()->frameGeometry().height(), TwipsToPixels(2775, window()));
    QCOMPARE(m_form->width(), TwipsToPixels(7920, m_form));
    for (int row = 0; row < ChannelTotal; ++row) {
        const bool shown = row == 0 || row == 2 || row == 3;
        for (QWidget *part : {static_cast<QWidget *>(control<QLabel>("lblChan", row)),
                              static_cast<QWidget *>(box(row)), static_cast<QWidget *>(offset(row)),
                              static_cast<QWidget *>(types(row)), static_cast<QWidget *>(codes(row))})
            QCOMPARE(part->isVisibleTo(m_form), shown);
    }
    // The last row in use lies inside the window.
    QVERIFY(m_form->rect().contains(box(3)->geometry()));

    // CloseOtherForms with an empty name closes the form as a command would; the image must come
    // out unchanged.
    m_shell->children.CloseOtherForms(QString());
    QVERIFY(image == before);
}

void TestFrmChanData::frequencyTakeOver_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<QString>("message");

    // Band 1 snaps down to its 5 kHz grid. (150.0037 + 45) / 0.005 = 39000.74 becomes 39000 =
    // 0x9858, shown as 150.00000.
    QTest::newRow("band 1 snaps down") << 1 << "150.00370" << "150.00000" << true << 0x98 << 0x58 << "";
    QTest::newRow("band 1 three places") << 1 << "150" << "150.00000" << true << 0x98 << 0x58 << "";
    // (150.007 + 45) / 0.005 = 39001.4 becomes 39001 = 0x9859, i.e. 150.005.
    QTest::newRow("band 1 150.007") << 1 << "150.00700" << "150.00500" << true << 0x98 << 0x59 << "";
    // 174 is still in range: (174 + 45) / 0.005 = 43800 = 0xAB18.
    QTest::newRow("band 1 top edge") << 1 << "174.00000" << "174.00000" << true << 0xAB << 0x18 << "";
    // Out-of-range values are still snapped and shown, but not stored; the message names the
    // band's limits.
    QTest::newRow("band 1 above") << 1 << "174.00500" << "174.00500" << false << 0 << 0
                                  << "Data must be in the range of  150- 174";
    QTest::newRow("band 0 lower edge") << 0 << "29.70000" << "029.70000" << true << 0x4D << 0xE4 << "";
    QTest::newRow("band 0 29.705") << 0 << "029.70500" << "029.70500" << true << 0x4D << 0xE5 << "";
    QTest::newRow("band 0 below") << 0 << "29.69500" << "029.69500" << false << 0 << 0
                                  << "Data must be in the range of  29.7- 50";
    // Snapping happens before the range check, so the box shows the snapped value that was
    // refused.
    QTest::newRow("band 2 below") << 2 << "404.99999" << "404.98750" << false << 0 << 0
                                  << "Data must be in the range of  405- 425";
    QTest::newRow("band 3 above") << 3 << "470.01250" << "470.01250" << false << 0 << 0
                                  << "Data must be in the range of  450- 470";
    QTest::newRow("band 4") << 4 << "815.61250" << "815.61250" << true << 0x19 << 0xE2 << "";
    QTest::newRow("band 5") << 5 << "851.00000" << "851.00000" << true << 0xF7 << 0xC0 << "";
    QTest::newRow("band 5 below") << 5 << "849.99375" << "849.99375" << false << 0 << 0
                                  << "Data must be in the range of  850- 870";
}

// Typing alone writes nothing; leaving the box snaps, shows and range-checks.
void TestFrmChanData::frequencyTakeOver()
{
    QFETCH(int, band);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, stored);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(QString, message);
    useBand(band);
    setRecord(2, {0x12, 0x34, 0x01, 0x00});
    const Record before = record(2);
    open();

    // Typing alone must leave the record as it was.
    TypeInto(box(2), typed);
    QCOMPARE(record(2), before);
    PressTab();

    QCOMPARE(box(2)->displayText(), shown);
    QVERIFY(m_shell->pub.DataSaved);
    if (stored) {
        QCOMPARE(record(2), (Record{quint8(high), quint8(low), 0x01, 0x00}));
        QVERIFY(m_shell->dialogs.shown.isEmpty());
        // An accepted value lets the focus move on, whereas a refused one keeps it in the box.
        QVERIFY(FocusWidget() != box(2));
    } else {
        QCOMPARE(record(2), before);
        const QList<MessageBoxRequest> messages = m_shell->dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].title, QStringLiteral("Data Entry Error"));
        QCOMPARE(messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(messages[0].icon, MsgIcon::None);
        QCOMPARE(FocusWidget(), box(2));
    }
}

void TestFrmChanData::refusedValueHoldsTheFocus()
{
    const Record before = record(0);
    open();
    TypeInto(box(0), QStringLiteral("140"));
    PressTab();
    QCOMPARE(m_shell->dialogs.messages().size(), 1);

    // Every way out asks again and keeps the focus; the click does nothing
    // where it landed.
    QTest::mouseClick(offset(1), Qt::LeftButton);
    QCOMPARE(m_shell->dialogs.messages().size(), 2);
    QCOMPARE(FocusWidget(), box(0));
    QVERIFY(!offset(1)->isChecked());
    QTest::mouseClick(types(1), Qt::LeftButton);
    QCOMPARE(m_shell->dialogs.messages().size(), 3);
    QCOMPARE(FocusWidget(), box(0));
    QTest::mouseClick(box(5), Qt::LeftButton);
    QCOMPARE(m_shell->dialogs.messages().size(), 4);
    QCOMPARE(FocusWidget(), box(0));
    // Even OK is refused while the box holds 140, so the window stays open.
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(m_shell->dialogs.messages().size(), 5);
    QVERIFY(m_shell->children.window(ChanDataWindowName));
    QCOMPARE(record(0), before);
    // Rows 0 and 1 held the same default record, so one saved value serves both.
    QCOMPARE(record(1), before);
    QVERIFY(m_shell->pub.DataSaved);

    // Once the box holds an in-band value, OK takes it over and closes without a message.
    TypeInto(box(0), QStringLiteral("155"));
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(m_shell->dialogs.messages().size(), 5);
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
    QCOMPARE(record(0), (Record{0x9C, 0x40, 0x01, 0x00})); // (155 + 45) / 0.005 = 40000
    // After OK the topic reads "~ABOUT" again, the value init set before opening.
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~ABOUT"));
    QVERIFY(m_shell->pub.DataSaved);
}

// The focus leaving for another program window or a popup menu has not left
// for another control: nothing is checked until it does.
void TestFrmChanData::otherWindowsAndPopupsCheckNothing()
{
    open();
    TypeInto(box(0), QStringLiteral("140"));

    // A popup menu and another top-level window take the focus without counting as leaving the
    // box.
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.popup(m_shell->main.geometry().center());
    QTRY_VERIFY(menu.isVisible());
    menu.close();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(m_shell->dialogs.shown.isEmpty());

    QApplication::setActiveWindow(&m_shell->main);
    QVERIFY(QTest::qWaitForWindowActive(&m_shell->main));
    QCOMPARE(FocusWidget(), box(0));
    // The box keeps the partly typed "140" in its fixed shape, and Tab is what finally checks it.
    QCOMPARE(box(0)->displayText(), QStringLiteral("140.     "));
    PressTab();
    QCOMPARE(m_shell->dialogs.messages().size(), 1);
}

// The window's close box is one more way of leaving the box.
void TestFrmChanData::userCloseIsRefusedOutOfBand()
{
    open();
    TypeInto(box(0), QStringLiteral("140"));
    // The close box counts as a way out: 140 raises the message and the window stays.
    ClickCloseBox(window());
    QCOMPARE(m_shell->dialogs.messages().size(), 1);
    QVERIFY(m_shell->children.window(ChanDataWindowName));
    QCOMPARE(FocusWidget(), box(0));

    TypeInto(box(0), QStringLiteral("155"));
    ClickCloseBox(window());
    QCOMPARE(m_shell->dialogs.messages().size(), 1);
    QCOMPARE(record(0), (Record{0x9C, 0x40, 0x01, 0x00})); // (155 + 45) / 0.005 = 40000
    // QTRY waits, since the window may go away only after further events are processed.
    QTRY_VERIFY(!m_shell->children.window(ChanDataWindowName));
}

void TestFrmChanData::commandCloseKeepsATypedValueInBand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Record>("expected");
    QTest::newRow("in band") << "155" << Record{0x9C, 0x40, 0x01, 0x00};
    // A command close asks nothing. An out-of-band 140 is dropped, and the record keeps the
    // default 0xA0A2 = (160.61 + 45) / 0.005.
    QTest::newRow("outside the band") << "140" << Record{0xA0, 0xA2, 0x01, 0x00};
}

// A command cannot be refused, and asks nothing; what lies in band is kept.
void TestFrmChanData::commandCloseKeepsATypedValueInBand()
{
    QFETCH(QString, typed);
    QFETCH(Record, expected);
    open();
    TypeInto(box(0), typed);
    m_shell->children.CloseOtherForms(QString());
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
    QVERIFY(m_shell->dialogs.shown.isEmpty());
    QCOMPARE(record(0), expected);
    // Unlike OK, a command close leaves the topic the form set.
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~CHANNEL DATA"));
}

void TestFrmChanData::offsetToggleMovesOntoTheNewGrid_data()
{
    QTest::addColumn<Record>("start");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<Record>("expected");
    // Turning the offset on moves 150.005 onto the 6.25 kHz grid: (150 + 45) / 0.00625 = 31200 =
    // 0x79E0, with flag bit 0x10 set.
    QTest::newRow("6.25 kHz on") << Record{0x98, 0x59, 0x01, 0x00} << "150.00500" << "150.00000"
                                 << Record{0x79, 0xE0, 0x11, 0x00};
    // Turning it off moves 150.00625 (31201 = 0x79E1) down onto the 5 kHz grid, i.e. 39001 =
    // 0x9859. The 0x10 bit is cleared and the code byte 7 is kept.
    QTest::newRow("6.25 kHz off") << Record{0x79, 0xE1, 0x13, 0x07} << "150.00625" << "150.00500"
                                  << Record{0x98, 0x59, 0x03, 0x07};
}

void TestFrmChanData::offsetToggleMovesOntoTheNewGrid()
{
    QFETCH(Record, start);
    QFETCH(QString, shownBefore);
    QFETCH(QString, shownAfter);
    QFETCH(Record, expected);
    setRecord(0, start);
    open();
    QCOMPARE(box(0)->displayText(), shownBefore);
    QCOMPARE(offset(0)->isChecked(), bool(start.flags & 0x10));

    QTest::mouseClick(offset(0), Qt::LeftButton);
    QCOMPARE(box(0)->displayText(), shownAfter);
    QCOMPARE(record(0), expected);
    // A toggle is an edit, so DataSaved is cleared and no message is shown.
    QVERIFY(!m_shell->pub.DataSaved);
    QCOMPARE(FocusWidget(), offset(0));
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~OFFSET"));
    QVERIFY(m_shell->dialogs.shown.isEmpty());
}

void TestFrmChanData::squelchTypeChange_data()
{
    QTest::addColumn<Record>("start");
    QTest::addColumn<QString>("codeBefore");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<Record>("expected");
    const Record freq{0xA0, 0xA2, 0, 0};
    auto rec = [freq](quint8 flags, quint8 code) { return Record{freq.high, freq.low, flags, code}; };
    // A code that still fits the new list is kept, e.g. 38 within DCS's 83 entries. One past the
    // CTCSS list's 39 entries, like 39, falls back to 0.
    QTest::newRow("CTCSS 250.3 to DCS") << rec(0x03, 38) << "250.3" << 2 << "265" << rec(0x07, 38);
    QTest::newRow("DCS 271 to CTCSS") << rec(0x07, 39) << "271" << 1 << "67.0" << rec(0x03, 0);
    QTest::newRow("CTCSS 79.7 to DCS") << rec(0x03, 5) << "79.7" << 2 << "043" << rec(0x07, 5);
    QTest::newRow("DCS to INV DCS") << rec(0x07, 82) << "754" << 3 << "754" << rec(0x0F, 82);
    QTest::newRow("INV DCS to DCS") << rec(0x0F, 82) << "754" << 2 << "754" << rec(0x07, 82);
    // Carrier empties the code: the list then holds only "----" and is disabled.
    QTest::newRow("CTCSS to Carrier") << rec(0x03, 12) << "100.0" << 0 << "----" << rec(0x01, 0);
    QTest::newRow("Carrier to CTCSS") << rec(0x01, 0) << "----" << 1 << "67.0" << rec(0x03, 0);
    QTest::newRow("Carrier to DCS") << rec(0x01, 0) << "----" << 2 << "023" << rec(0x07, 0);
    // Bits outside the type field, such as the offset bit 0x10 or 0xE0, pass through unchanged.
    QTest::newRow("offset bit kept") << rec(0x13, 0) << "67.0" << 2 << "023" << rec(0x17, 0);
    // A stored type field of 2 is listed as DCS, and picking DCS rewrites the field to DCS's own
    // value, 0x07.
    QTest::newRow("stored 2 picked as DCS") << rec(0x05, 3) << "031" << 2 << "031" << rec(0x07, 3);
    QTest::newRow("unused bits kept") << rec(0xE3, 1) << "69.3" << 3 << "025" << rec(0xEF, 1);
}

void TestFrmChanData::squelchTypeChange()
{
    QFETCH(Record, start);
    QFETCH(QString, codeBefore);
    QFETCH(int, pick);
    QFETCH(QString, codeAfter);
    QFETCH(Record, expected);
    setRecord(3, start);
    open();
    QCOMPARE(codes(3)->currentText(), codeBefore);
    QVERIFY(m_shell->pub.DataSaved);

    QVERIFY(PickEntry(types(3), pick));
    QCOMPARE(types(3)->currentIndex(), pick);
    QCOMPARE(codes(3)->currentText(), codeAfter);
    QCOMPARE(codes(3)->isEnabled(), pick != 0);
    // The code list holds 1, 39 or 83 entries for Carrier, CTCSS and DCS or INV DCS.
    QCOMPARE(codes(3)->count(), pick == 0 ? 1 : pick == 1 ? 39 : 83);
    QCOMPARE(record(3), expected);
    QVERIFY(!m_shell->pub.DataSaved);
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~SQUELCH TYPE"));
}

void TestFrmChanData::codePickIsWritten()
{
    setRecord(0, {0xA0, 0xA2, 0x07, 10});
    open();
    // A picked code is stored as its list position, here 60.
    QVERIFY(PickEntry(codes(0), 60));
    QCOMPARE(codes(0)->currentText(), QStringLiteral("503"));
    QCOMPARE(record(0), (Record{0xA0, 0xA2, 0x07, 60}));
    QVERIFY(!m_shell->pub.DataSaved);
    QCOMPARE(m_shell->pub.HelpTopic, QStringLiteral("~SQUELCH CODE"));
}

void TestFrmChanData::offsetBoxIsFlatWhileFocused()
{
    open();
    OffsetCheckBox *check = offset(0);
    const QImage sunken = check->grab().toImage();
    // The first Tab leaves the frequency box for the offset box of the same row.
    PressTab();
    QCOMPARE(FocusWidget(), check);
    const QImage flat = check->grab().toImage();
    // The focused box must paint differently and then return to its unfocused picture once the
    // focus leaves.
    QVERIFY(flat != sunken);
    PressTab();
    QCOMPARE(check->grab().toImage(), sunken);
}

void TestFrmChanData::openingAndClosingKeepsDataSaved_data()
{
    QTest::addColumn<bool>("dataSaved");
    QTest::addColumn<bool>("withOk");
    QTest::newRow("saved, OK") << true << true;
    QTest::newRow("unsaved, OK") << false << true;
    QTest::newRow("saved, closed by a command") << true << false;
    QTest::newRow("unsaved, closed by a command") << false << false;
}

// Nothing the opening puts into the controls counts as a change, nor does
// leaving boxes whose values are in band.
void TestFrmChanData::openingAndClosingKeepsDataSaved()
{
    QFETCH(bool, dataSaved);
    QFETCH(bool, withOk);
    ImageBytes &image = m_shell->pub.RadioImage;
    // The records cover the offset grid, INV DCS and a high CTCSS code, so restoring each control
    // from them must not register as an edit.
    setRecord(0, {0x79, 0xE1, 0x11, 0x00});
    setRecord(1, {0xA0, 0xA2, 0x0F, 82});
    setRecord(2, {0xA0, 0xA2, 0x03, 38});
    m_shell->pub.DataSaved = dataSaved;
    const ImageBytes before = image;
    open();
    // Twelve Tabs pass the controls of several rows; every value is in band, so nothing is written
    // or asked.
    for (int step = 0; step < 12; ++step)
        PressTab();

    const QString topic = m_shell->pub.HelpTopic;
    if (withOk)
        QTest::mouseClick(okButton(), Qt::LeftButton);
    else
        m_shell->children.CloseOtherForms(QString());
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
    QVERIFY(image == before);
    QCOMPARE(m_shell->pub.DataSaved, dataSaved);
    // OK restores "~ABOUT", while a command close leaves whatever topic the last focused control
    // set.
    QCOMPARE(m_shell->pub.HelpTopic, withOk ? QStringLiteral("~ABOUT") : topic);
    QVERIFY(m_shell->dialogs.shown.isEmpty());
}

void TestFrmChanData::focusMovesRowByRow_data()
{
    QTest::addColumn<int>("band");
    QTest::newRow("band 1, with offset boxes") << 1;
    QTest::newRow("band 3, without") << 3;
}

void TestFrmChanData::focusMovesRowByRow()
{
    QFETCH(int, band);
    useBand(band);
    // Three channels are in use, so the later rows are hidden and out of the tab order.
    ApplyChannelCount(m_shell->pub.RadioImage, 3);
    ImageBytes &image = m_shell->pub.RadioImage;
    // Carrier rows have a disabled code list, which Tab skips, so only row 0's code list is a
    // stop.
    image[ChannelRecordOffset(0) + 2] = 0x03; // CTCSS: its code list takes the focus
    open();

    struct Stop
    {
        QWidget *control;
        const char *topic;
    };
    QList<Stop> stops{{box(0), "~CHANNEL DATA"}};
    if (band == 1)
        stops.append({offset(0), "~OFFSET"});
    stops.append({{types(0), "~SQUELCH TYPE"}, {codes(0), "~SQUELCH CODE"}, {box(1), "~CHANNEL DATA"}});
    if (band == 1)
        stops.append({offset(1), "~OFFSET"});
    stops.append({{types(1), "~SQUELCH TYPE"}, {box(2), "~CHANNEL DATA"}});
    if (band == 1)
        stops.append({offset(2), "~OFFSET"});
    // The OK button sets no topic of its own, so the last row's type topic remains. Tab then wraps
    // to the first box.
    stops.append({{types(2), "~SQUELCH TYPE"}, {okButton(), "~SQUELCH TYPE"}, {box(0), "~CHANNEL DATA"}});

    QCOMPARE(FocusWidget(), stops.first().control);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        PressTab();
        QCOMPARE(FocusWidget(), stops[i].control);
        QCOMPARE(m_shell->pub.HelpTopic, QString::fromLatin1(stops[i].topic));
    }
    QVERIFY(m_shell->dialogs.shown.isEmpty());
}

// The print command opens the window fresh, takes a picture of its client
// area and closes it: nothing of the image or the shared state changes.
void TestFrmChanData::openedForAPictureAndClosed()
{
    ApplyChannelCount(m_shell->pub.RadioImage, 4);
    const ImageBytes before = m_shell->pub.RadioImage;
    open();
    // The grab covers the form's client area only: 7920 twips wide and lower than the framed
    // window.
    const QImage picture = m_form->grab().toImage();
    QCOMPARE(picture.width(), TwipsToPixels(7920, m_form));
    QVERIFY(picture.height() < window()->frameGeometry().height());
    const QString topic = m_shell->pub.HelpTopic;
    m_shell->children.close(ChanDataWindowName);
    QVERIFY(!m_shell->children.window(ChanDataWindowName));
    QVERIFY(m_shell->pub.RadioImage == before);
    QVERIFY(m_shell->pub.DataSaved);
    QCOMPARE(m_shell->pub.HelpTopic, topic);
}

// Without a step no frequency can be decoded or stored: the boxes are empty
// and closed to typing, the rest of each row works.
void TestFrmChanData::dividerWithoutStep()
{
    useBand(2);
    ImageBytes &image = m_shell->pub.RadioImage;
    // Byte 2 is the divider; zero leaves no step to decode or encode frequencies with.
    image[2] = 0;
    const ImageBytes before = image;
    open();
    for (int row = 0; row < ChannelTotal; ++row) {
        QCOMPARE(box(row)->displayText(), QStringLiteral("   .     "));
        QVERIFY(!box(row)->isEnabled());
        QVERIFY(box(row)->toolTip().contains(QStringLiteral("divider byte 0")));
    }
    // With every box disabled, the opening focus goes to the first squelch type list.
    QCOMPARE(FocusWidget(), types(0));
    m_shell->children.CloseOtherForms(QString());
    QVERIFY(image == before);

    open();
    QVERIFY(PickEntry(types(4), 1));
    // A squelch pick still works: only the flags change, from 0x01 to 0x03, and the frequency
    // bytes stay as the image holds them.
    QCOMPARE(record(4), (Record{0x8F, 0xF1, 0x03, 0x00}));
}

void TestFrmChanData::frequencyOutOfShape_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<Record>("stored");
    QTest::addColumn<QString>("tip");
    // A stored value that does not fit the box's fixed shape, negative or four digits in MHz,
    // leaves the box empty with the value in its tip.
    QTest::newRow("band 0, negative") << 0 << Record{0x00, 0x00, 0x01, 0x00} << "-70";
    QTest::newRow("band 5, 1000 MHz and more") << 5 << Record{0x7F, 0xFF, 0x01, 0x00} << "1068.99375";
}

// Shown empty with the stored value in the tip; kept until the user types a
// value in band.
void TestFrmChanData::frequencyOutOfShape()
{
    QFETCH(int, band);
    QFETCH(Record, stored);
    QFETCH(QString, tip);
    useBand(band);
    setRecord(0, stored);
    open();
    QCOMPARE(box(0)->displayText(), QStringLiteral("   .     "));
    QCOMPARE(box(0)->toolTip(), QStringLiteral("Stored frequency: %1 MHz").arg(tip));
    QVERIFY(box(0)->isEnabled());
    m_shell->children.CloseOtherForms(QString());
    QCOMPARE(record(0), stored);

    // Leaving the empty box reads 0, which no band holds.
    open();
    PressTab();
    QCOMPARE(m_shell->dialogs.messages().size(), 1);
    QCOMPARE(FocusWidget(), box(0));
    // Leaving the empty box reads 000.00000, which is refused, so the stored out-of-shape value
    // survives.
    QCOMPARE(box(0)->displayText(), QStringLiteral("000.00000"));
    QCOMPARE(record(0), stored);
}

void TestFrmChanData::storedTypeWithoutList_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("typeText");
    // Type values 4 to 6 have no list entry: the type list shows the text as a placeholder with no
    // current row. The code list stays disabled and shows "#7".
    QTest::newRow("type 4") << 0x09 << "Type 4";
    QTest::newRow("type 5") << 0x0B << "Type 5";
    QTest::newRow("type 6 with offset bit") << 0x1D << "Type 6";
}

void TestFrmChanData::storedTypeWithoutList()
{
    QFETCH(int, flags);
    QFETCH(QString, typeText);
    useBand(3);
    const Record stored{0x81, 0xE1, quint8(flags), 7};
    setRecord(0, stored);
    open();
    QCOMPARE(types(0)->currentIndex(), -1);
    QCOMPARE(types(0)->placeholderText(), typeText);
    QCOMPARE(codes(0)->currentIndex(), -1);
    QCOMPARE(codes(0)->placeholderText(), QStringLiteral("#7"));
    QVERIFY(!codes(0)->isEnabled());
    m_shell->children.CloseOtherForms(QString());
    QCOMPARE(record(0), stored);

    open();
    QVERIFY(PickEntry(types(0), 2));
    QCOMPARE(codes(0)->currentText(), QStringLiteral("051"));
    QVERIFY(codes(0)->isEnabled());
    // Picking DCS rewrites only the type field, e.g. (0x1D & 0xF1) | 0x06 = 0x17, which keeps the
    // offset bit. Code 7 now shows as "051".
    QCOMPARE(record(0), (Record{0x81, 0xE1, quint8((flags & 0xF1) | 0x06), 7}));
}

void TestFrmChanData::codePastItsList_data()
{
    QTest::addColumn<Record>("stored");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pickType");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<Record>("expected");
    // A code past its type's list shows as "#n" with no current row, yet the list stays enabled.
    QTest::newRow("CTCSS 45 to DCS") << Record{0xA0, 0xA2, 0x03, 45} << "CTCSS" << "#45" << 2 << "346"
                                     << Record{0xA0, 0xA2, 0x07, 45};
    // A code kept across a type change must fit the new list: 45 fits DCS's 83 entries, while 90
    // past CTCSS's 39 and 255 past DCS's 83 fall back to 0.
    QTest::newRow("DCS 90 to CTCSS") << Record{0xA0, 0xA2, 0x07, 90} << "DCS" << "#90" << 1 << "67.0"
                                     << Record{0xA0, 0xA2, 0x03, 0};
    QTest::newRow("INV DCS 255 to DCS") << Record{0xA0, 0xA2, 0x0F, 255} << "INV DCS" << "#255" << 2 << "023"
                                        << Record{0xA0, 0xA2, 0x07, 0};
}

void TestFrmChanData::codePastItsList()
{
    QFETCH(Record, stored);
    QFETCH(QString, typeText);
    QFETCH(QString, shown);
    QFETCH(int, pickType);
    QFETCH(QString, codeAfter);
    QFETCH(Record, expected);
    setRecord(0, stored);
    open();
    QCOMPARE(types(0)->currentText(), typeText);
    QCOMPARE(codes(0)->currentIndex(), -1);
    QCOMPARE(codes(0)->placeholderText(), shown);
    QVERIFY(codes(0)->isEnabled());
    m_shell->children.CloseOtherForms(QString());
    QCOMPARE(record(0), stored);

    open();
    QVERIFY(PickEntry(types(0), pickType));
    QCOMPARE(codes(0)->currentText(), codeAfter);
    QCOMPARE(record(0), expected);
    m_shell->children.CloseOtherForms(QString());

    setRecord(0, stored);
    open();
    // Picking from a list whose stored code lies past it writes the picked position.
    QVERIFY(PickEntry(codes(0), 2));
    QCOMPARE(record(0).code, quint8(2));
}

void TestFrmChanData::channelCountOutsideItsRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("twips");
    // The height is held to 0 to 16 channels, so 17 and 255 both give the sixteen-channel 7095
    // twips.
    QTest::newRow("0") << 0 << 1335;
    QTest::newRow("17") << 17 << 7095;
    QTest::newRow("255") << 255 << 7095;
}

void TestFrmChanData::channelCountOutsideItsRange()
{
    QFETCH(int, count);
    QFETCH(int, twips);
    m_shell->pub.RadioImage[7] = static_cast<quint8>(count);
    open();
    QCOMPARE(window()->frameGeometry().height(), TwipsToPixels(twips, window()));
    m_shell->children.CloseOtherForms(QString());
    // The form only clamps what it shows; the count byte is left as stored.
    QCOMPARE(m_shell->pub.RadioImage[7], quint8(count));
}

QTEST_MAIN(TestFrmChanData)
#include "tst_frmchandata.moc"
