/*
 * Tests the Copy Channels and Paste Channels commands on a TestShell that holds the radio image,
 * the undo stack, the child windows and scripted dialogs. init gives each test a fresh shell with
 * the default image on band 1 and an empty system clipboard. Tests set up channels with
 * useChannelCount and PutRecord, run one command, then check the clipboard, the image bytes,
 * DataSaved, the one dialog shown and the undo stack. Paste is run both with and without the
 * channel editor open, because the focused editor row decides where the pasted block starts.
 */
#include "ChannelClipboardCommands.h"
#include "ChannelCsvExport.h"
#include "ChannelRecord.h"
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "ImageHistory.h"
#include "TestSettings.h"
#include "TestShell.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

// Two channels of a spreadsheet in the exchange's column order: 151.0037 MHz
// (moved down onto the 5 kHz step) and 150.00625 MHz with CTCSS 88.5.
const QString Rows = QStringLiteral("1\tBase\t151.003700\t\t0.000000\t\t88.5\t88.5\t023\tNN\tFM\t5.00\t\t\n"
                                    "2\tOps\t150.006250\t\t0.000000\tTSQL\t88.5\t88.5\t023\tNN\tFM\t6.25\t\t\n");
// Same tab-separated column order as Rows; Copy puts it first, and the paste data puts it in front
// of Rows to show that a header line is skipped.
const QString Header = QStringLiteral("Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\t"
                                      "DtcsCode\tDtcsPolarity\tMode\tTStep\tSkip\tComment\n");
// The four-byte records that the first and second lines of Rows are expected to become once
// pasted, going by the paste test data.
const QByteArray Base("\x99\x20\x01\x00", 4);
const QByteArray Ops("\x79\xE1\x13\x08", 4);

// Reads the four bytes of one channel, counted from 0, at ChannelRecordOffset.
QByteArray Record(const ImageBytes &image, int channel)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + ChannelRecordOffset(channel)), 4);
}

// Overwrites one channel's four bytes; record must hold at least four bytes.
void PutRecord(ImageBytes &image, int channel, const QByteArray &record)
{
    for (int i = 0; i < 4; ++i)
        image[ChannelRecordOffset(channel) + i] = static_cast<quint8>(record[i]);
}

} // namespace

// Copy Channels and Paste Channels with the program's own clipboard.
class TestChannelClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void copyPutsTheChannelsAsTextAndAsAList();
    void copyTakesOverATypedFrequency();
    void pasteFitsTheBlockFromTheFocusedRow_data();
    void pasteFitsTheBlockFromTheFocusedRow();
    void pasteThatChangesNothing_data();
    void pasteThatChangesNothing();
    void copiedChannelsPasteBack();
    void pasteIsOneStep();

private:
    void useChannelCount(int count);
    QWidget *openEditorAt(int row);

    // Made in init and destroyed in cleanup, so no window, image change or undo step carries over
    // from one test to the next.
    std::unique_ptr<TestShell> m_shell;
};

void TestChannelClipboard::init()
{
    m_shell = std::make_unique<TestShell>();
    // Waits for the main window to be active, so the focus set by later steps lands in a shown
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&m_shell->main));
    BuildDefaultImage(m_shell->pub, 1);
    m_shell->pub.Band.FreqBand = 1;
    // Starts every test with nothing on the clipboard, so the copy checks and the empty-clipboard
    // row see only what the test puts there.
    QApplication::clipboard()->clear();
}

void TestChannelClipboard::cleanup()
{
    m_shell.reset();
}

// Writes the count byte, then sets byte 2 of every channel's record to 0x01 for channels below
// count and 0x00 for the rest, so the two agree; count 4 gives 0x01 in channels 0 to 3.
void TestChannelClipboard::useChannelCount(int count)
{
    ImageBytes &image = m_shell->pub.RadioImage;
    image[ImageOffset::ChannelCount] = static_cast<quint8>(count);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        image[ChannelRecordOffset(channel) + 2] = channel < count ? 0x01 : 0x00;
}

// Opens the channel data form and focuses the squelch box of one row, counted from 0; a paste then
// starts its block at that row, so row 2 means channel 3.
QWidget *TestChannelClipboard::openEditorAt(int row)
{
    QWidget *form = ShowChanData(m_shell->context);
    form->findChild<QWidget *>(QStringLiteral("cmbSquelch(%1)").arg(row))->setFocus();
    return form;
}

void TestChannelClipboard::copyPutsTheChannelsAsTextAndAsAList()
{
    modPublics &pub = m_shell->pub;
    useChannelCount(2);
    PutRecord(pub.RadioImage, 1, Ops);
    pub.DataSaved = true;
    // Taken after the edits, so the clipboard's CSV can be compared with an export of this very
    // image.
    const ImageBytes before = pub.RadioImage;

    CopyChannels(m_shell->context);

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    // Copy puts two formats on the clipboard: text/csv equal to the file export, and plain text as
    // a tab-separated header and rows.
    QCOMPARE(copied->data(QStringLiteral("text/csv")), ExportChannelsCsv(before, pub.Band));
    // Both rows have empty names; row 1 comes from the default image's first channel and row 2
    // from Ops, which reads back as the same line as Rows' second line apart from the name.
    QCOMPARE(copied->text(), Header + "1\t\t160.610000\t\t0.000000\t\t88.5\t88.5\t023\tNN\tFM\t5.00\t\t\n"
                                      "2\t\t150.006250\t\t0.000000\tTSQL\t88.5\t88.5\t023\tNN\tFM\t6.25\t\t\n");
    // Copying changes nothing: same image, DataSaved still true, and no undo step.
    QVERIFY(pub.RadioImage == before);
    QVERIFY(pub.DataSaved);
    QCOMPARE(m_shell->edits.stack().count(), 0);
}

// The frequency "155" is typed but the box is not left, so Copy must commit the typed value first;
// that commit is the only undo step, and the copied row and the image hold 155.
void TestChannelClipboard::copyTakesOverATypedFrequency()
{
    QWidget *form = ShowChanData(m_shell->context);
    auto *box = form->findChild<QLineEdit *>(QStringLiteral("mbChan(0)"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("155"));

    CopyChannels(m_shell->context);

    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\n1\t\t155.000000\t")));
    QCOMPARE(Record(m_shell->pub.RadioImage, 0), QByteArray("\x9C\x40\x01\x00", 4));
    QCOMPARE(m_shell->edits.stack().undoText(), QStringLiteral("Channel 1 Frequency"));
}

// Each row gives a block, the channel count before the paste, the focused row, the records
// expected from the first pasted channel on, that first channel counted from 0, the count after,
// and the report summary.
void TestChannelClipboard::pasteFitsTheBlockFromTheFocusedRow_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("count");    // before
    QTest::addColumn<int>("focusRow"); // -1: no editor open
    QTest::addColumn<QList<QByteArray>>("records"); // from the first pasted channel on
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QString>("summary");

    // Ends the first sentence of every summary below.
    const QString stays = QStringLiteral(" The other channels, the band \"VHF 150-174\", the file name, scan speed and "
                                         "dwell times stay as they are.\n");
    // 151.003700 is moved down onto the 5 kHz step and 150.006250 is kept, giving the counts 1 and
    // 1 in every row where both fit.
    QTest::newRow("a spreadsheet's rows, no editor open")
        << Rows << 16 << -1 << QList<QByteArray>{Base, Ops} << 0 << 16
        << "Paste puts 2 channels into channels 1 to 2 and keeps the number of channels at 16." + stays
               + "1 taken as they are, 1 snapped down onto the channel step, 0 refused, 0 past the sixteenth channel.";
    QTest::newRow("with a header line, from channel 3")
        << Header + Rows << 4 << 2 << QList<QByteArray>{Base, Ops} << 2 << 4
        << "Paste puts 2 channels into channels 3 to 4 and keeps the number of channels at 4." + stays
               + "1 taken as they are, 1 snapped down onto the channel step, 0 refused, 0 past the sixteenth channel.";
    // Focus on row 3 with 4 channels in use puts the block into channels 4 and 5, so the count
    // grows to first plus the records pasted, 3 + 2 = 5.
    QTest::newRow("past the last channel in use")
        << Rows << 4 << 3 << QList<QByteArray>{Base, Ops} << 3 << 5
        << "Paste puts 2 channels into channels 4 to 5 and sets the number of channels to 5." + stays
               + "1 taken as they are, 1 snapped down onto the channel step, 0 refused, 0 past the sixteenth channel.";
    // From row 15 only the first line fits; the second is counted as past the sixteenth channel
    // and not written.
    QTest::newRow("past the sixteenth channel")
        << Rows << 16 << 15 << QList<QByteArray>{Base} << 15 << 16
        << "Paste puts 1 channel into channel 16 and keeps the number of channels at 16." + stays
               + "0 taken as they are, 1 snapped down onto the channel step, 0 refused, 1 past the sixteenth channel.";
    // Lines come in location order 2 then 1, yet Base lands before Ops, so channels are placed by
    // their Location, shifted to start at the focused row 1.
    QTest::newRow("comma-separated list with its own columns")
        << "Location,Frequency,Tone,cToneFreq\r\n2,150.00625,TSQL,88.5\r\n1,151.0037,,\r\n" << 16 << 1
        << QList<QByteArray>{Base, Ops} << 1 << 16
        << "Paste puts 2 channels into channels 2 to 3 and keeps the number of channels at 16." + stays
               + "1 taken as they are, 1 snapped down onto the channel step, 0 refused, 0 past the sixteenth channel.";
}

void TestChannelClipboard::pasteFitsTheBlockFromTheFocusedRow()
{
    QFETCH(QString, block);
    QFETCH(int, count);
    QFETCH(int, focusRow);
    QFETCH(QList<QByteArray>, records);
    QFETCH(int, first);
    QFETCH(int, countAfter);
    QFETCH(QString, summary);
    modPublics &pub = m_shell->pub;
    useChannelCount(count);
    pub.DataSaved = true;
    // Builds the expected image from the current one: records written from first on and the count
    // byte set, with every other byte unchanged.
    ImageBytes expected = pub.RadioImage;
    for (int i = 0; i < records.size(); ++i)
        PutRecord(expected, first + i, records[i]);
    expected[ImageOffset::ChannelCount] = static_cast<quint8>(countAfter);
    QWidget *editor = focusRow >= 0 ? openEditorAt(focusRow) : nullptr;
    QApplication::clipboard()->setText(block);

    // No report answer is queued here, and the image check below shows the paste still goes ahead.
    PasteChannels(m_shell->context);

    const QList<ScriptedDialogs::Shown> shown = m_shell->dialogs.shown;
    // Exactly one dialog, the report, with a Paste button and the summary from the data row.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, ScriptedDialogs::Kind::Report);
    QCOMPARE(shown[0].report.title, QStringLiteral("Paste Channels"));
    QCOMPARE(shown[0].report.acceptText, QStringLiteral("Paste"));
    QCOMPARE(shown[0].report.summary, summary);
    // Report lines name the target channel counted from 1, so first 2 must show ": channel 3, ";
    // the joined lines are printed on failure.
    QVERIFY2(shown[0].report.lines.join(u'\n').contains(QStringLiteral(": channel %1, ").arg(first + 1)),
             qPrintable(shown[0].report.lines.join(u'\n')));
    QVERIFY(pub.RadioImage == expected);
    // A paste that changes the image clears DataSaved.
    QVERIFY(!pub.DataSaved);
    // With the editor open it stays open, and the box of the first pasted channel shows the new
    // value, 151.0037 snapped to 151.00000.
    if (editor) {
        QVERIFY(m_shell->children.window(ChanDataWindowName));
        const auto *box = editor->findChild<QLineEdit *>(QStringLiteral("mbChan(%1)").arg(first));
        QCOMPARE(box->displayText(), QStringLiteral("151.00000"));
    }
}

void TestChannelClipboard::pasteThatChangesNothing_data()
{
    QTest::addColumn<QString>("clipboard");
    // True only where the report has a Paste button that the queued answer then cancels; the other
    // rows show a report with no button or a plain message.
    QTest::addColumn<bool>("offered"); // the report offers Paste, which is cancelled
    QTest::addColumn<QString>("shown"); // the message, or the report's first line

    QTest::newRow("report cancelled") << Rows << true
                                      << "Line 1, location 1: channel 1, 151.003700 MHz snapped to 151.00000 MHz (5 kHz "
                                         "step), Carrier";
    QTest::newRow("nothing in the band") << "Frequency\n460.0\n" << false
                                         << "Line 2: refused: 460.0 MHz is outside the band, 150-174 MHz; it lies in "
                                            "band \"UHF 450-470\"";
    // A line with one field is read against the 14 columns of the exchange layout and refused.
    QTest::newRow("text that is no list") << "hello" << false
                                          << "Line 1: refused: the line cannot be read: it has 1 fields where the list "
                                             "has 14 columns";
    // The one row that gives a message box instead of a report, so the message text is compared
    // whole.
    QTest::newRow("empty clipboard") << "" << false
                                     << "The clipboard holds no channels to paste.\nIt holds no text.\nThe data in "
                                        "memory has not been changed.";
}

void TestChannelClipboard::pasteThatChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, offered);
    QFETCH(QString, shown);
    modPublics &pub = m_shell->pub;
    pub.DataSaved = true;
    const ImageBytes before = pub.RadioImage;
    openEditorAt(0);
    // For the empty row the clipboard is left as init cleared it, so it holds no text at all.
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    // Any report offered is cancelled, so in every row the image, DataSaved, the undo stack and
    // the open editor must stay as they were.
    m_shell->dialogs.reportAnswers = {false};

    PasteChannels(m_shell->context);

    QCOMPARE(m_shell->dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &what = m_shell->dialogs.shown[0];
    if (what.kind == ScriptedDialogs::Kind::Report) {
        QCOMPARE(what.report.lines.value(0), shown);
        // A report with nothing to paste has empty accept text, so there is no Paste button.
        QCOMPARE(what.report.acceptText, offered ? QStringLiteral("Paste") : QString());
    } else {
        QCOMPARE(what.message.text, shown);
        QCOMPARE(what.message.title, QStringLiteral("Paste Channels"));
    }
    QVERIFY(pub.RadioImage == before);
    QVERIFY(pub.DataSaved);
    QCOMPARE(m_shell->edits.stack().count(), 0);
    QVERIFY(m_shell->children.window(ChanDataWindowName));
}

// What Copy puts on the clipboard, Paste puts back: frequency, offset step,
// squelch type and code of every channel in use.
void TestChannelClipboard::copiedChannelsPasteBack()
{
    modPublics &pub = m_shell->pub;
    useChannelCount(4);
    PutRecord(pub.RadioImage, 0, Ops);
    PutRecord(pub.RadioImage, 1, QByteArray("\x98\x58\x07\x27", 4)); // 150 MHz, DCS 271
    PutRecord(pub.RadioImage, 2, QByteArray("\x7B\x71\x1F\x05", 4)); // 152.50625 MHz, INV DCS 043
    const ImageBytes original = pub.RadioImage;
    // Copy runs on the original bytes; all four channels in use are then overwritten with Base, so
    // the paste must restore each of them to match.
    CopyChannels(m_shell->context);
    for (int channel = 0; channel < 4; ++channel)
        PutRecord(pub.RadioImage, channel, Base);

    // No editor is open, so the block goes back from channel 1, onto the same channels it was
    // copied from.
    PasteChannels(m_shell->context);

    QVERIFY(pub.RadioImage == original);
}

void TestChannelClipboard::pasteIsOneStep()
{
    modPublics &pub = m_shell->pub;
    const ImageBytes before = pub.RadioImage;
    // Focus on row 4 puts Rows into channels 5 and 6, so row 5's squelch box shows the second
    // line's TSQL as CTCSS.
    QWidget *editor = openEditorAt(4);
    auto *types = editor->findChild<QComboBox *>(QStringLiteral("cmbSquelch(5)"));
    QApplication::clipboard()->setText(Rows);

    PasteChannels(m_shell->context);
    const ImageBytes pasted = pub.RadioImage;
    QCOMPARE(types->currentText(), QStringLiteral("CTCSS"));

    QUndoStack &steps = m_shell->edits.stack();
    // The whole paste is one undo step; undo and redo move both the image and the open editor's
    // squelch box between Carrier and CTCSS.
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.undoText(), QStringLiteral("Paste Channels"));
    steps.undo();
    QVERIFY(pub.RadioImage == before);
    QCOMPARE(types->currentText(), QStringLiteral("Carrier"));
    steps.redo();
    QVERIFY(pub.RadioImage == pasted);
    QCOMPARE(types->currentText(), QStringLiteral("CTCSS"));
}

QTEST_MAIN(TestChannelClipboard)
#include "tst_channelclipboard.moc"
