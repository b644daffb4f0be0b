/*
 * Tests the radio history window against a TestShell with scripted dialogs. init points the data
 * folder at a fresh temporary folder and stores three history entries a minute apart: sent,
 * received and before-write. show opens the window with commands whose open goes through
 * OpenDataFileAt, while send and showFolder only record their arguments for checking. Tests select
 * table rows and click buttons found by object name, and queued answers reply to each question.
 */
#include "DataFileCommands.h"
#include "DefaultImage.h"
#include "HistorySettings.h"
#include "RadioHistory.h"
#include "RadioHistoryCommand.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "frmHistory.h"

#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Base time for the entries, which are stored at 0, 60 and 120 seconds after it.
const QDateTime Morning(QDate(2026, 12, 13), QTime(9, 0, 0));

// Builds the default image for a band and sets byte 20 to a marker, so each entry's bytes can be
// told apart.
ImageBytes Image(int band, quint8 marker)
{
    modPublics pub;
    BuildDefaultImage(pub, band);
    pub.RadioImage[20] = marker;
    return pub.RadioImage;
}

QByteArray Memory(const ImageBytes &image)
{
    // Only the first RadioMemorySize bytes are compared.
    return QByteArray(reinterpret_cast<const char *>(image.data()), ImageOffset::RadioMemorySize);
}

} // namespace

// The radio history window: what it lists, and Open, Compare With Current,
// Send to Radio and Delete through the scripted dialogs.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void listedNewestFirst();
    void openAsOpenDoes_data();
    void openAsOpenDoes();
    void compareWithCurrent();
    void sendToRadioAfterItsQuestion_data();
    void sendToRadioAfterItsQuestion();
    void deleteAfterItsQuestion();
    void keepDaysStored();
    void closedByTheCommandsThatCloseEveryWindow();

private:
    frmHistory *show();
    QTableWidget *table() const { return m_window->findChild<QTableWidget *>("tblHistory"); }
    void click(const char *button) { m_window->findChild<QPushButton *>(button)->click(); }
    void choose(int row) { table()->setCurrentCell(row, 0); }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TestShell> m_shell;
    // A QPointer becomes null once the window is destroyed, so closing tests can see it has gone.
    QPointer<frmHistory> m_window;
    QStringList m_paths; // newest first: sent, received, before-write
    QList<std::pair<ImageBytes, int>> m_sent;
    QStringList m_foldersShown;
};

void TestHistoryWindow::init()
{
    ClearSettings();
    m_data = std::make_unique<QTemporaryDir>();
    // The environment is set before HistoryFolder is called, so every test starts with its own
    // empty history.
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    const QString folder = HistoryFolder();
    m_paths = QStringList{
        AddToHistory(folder, HistoryKind::Sent, Image(1, 0x11), 1, Morning.addSecs(120), 0).path,
        AddToHistory(folder, HistoryKind::Received, Image(3, 0x33), 3, Morning.addSecs(60), 0).path,
        AddToHistory(folder, HistoryKind::BeforeWrite, Image(5, 0x55), 5, Morning, 0).path,
    };
    m_shell = std::make_unique<TestShell>();
    m_sent.clear();
    m_foldersShown.clear();
}

void TestHistoryWindow::cleanup()
{
    // m_data is kept until the next init replaces it, so the files outlive the shell.
    m_shell.reset();
}

frmHistory *TestHistoryWindow::show()
{
    HistoryWindowCommands commands;
    // Opening goes through OpenDataFileAt, so the window asks the same questions as the Open
    // command.
    commands.open = [this](const QString &path) { OpenDataFileAt(m_shell->context, path); };
    commands.send = [this](const ImageBytes &image, int band) { m_sent << std::pair{image, band}; };
    commands.showFolder = [this](const QString &folder) { m_foldersShown << folder; };
    ShowRadioHistory(m_shell->context, commands);
    // qobject_cast yields null if no frmHistory is open under that name, which callers check with
    // QVERIFY.
    m_window = qobject_cast<frmHistory *>(m_shell->children.window(frmHistory::Name));
    return m_window;
}

void TestHistoryWindow::listedNewestFirst()
{
    // A 5-byte file dated a minute before the oldest entry sorts last and is listed as unreadable,
    // with its size in the text and its other cells empty.
    QFile damaged(QDir(HistoryFolder()).filePath("damaged.K48"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("short");
    damaged.close();
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    QVERIFY(damaged.setFileTime(Morning.addSecs(-60), QFileDevice::FileModificationTime));
    damaged.close();
    QVERIFY(show());

    QStringList rows;
    for (int row = 0; row < table()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table()->columnCount(); ++column)
            cells << table()->item(row, column)->text();
        rows << cells.join(u'|');
    }
    QCOMPARE(rows, (QStringList{
                       "2026-12-13 09:02:00|Sent to radio|VHF 150-174|TORVALE COMMS|16",
                       "2026-12-13 09:01:00|Read from radio|UHF 450-470|TORVALE COMMS|16",
                       "2026-12-13 09:00:00|Old setup before sending|800  850-870|TORVALE COMMS|16",
                       "2026-12-13 08:59:00|Unreadable: The file holds 5 bytes; a KLV-480 data file holds 128.|||",
                   }));
    QCOMPARE(table()->accessibleName(), QStringLiteral("Radio history"));
    // Either check passes, so the test holds whether or not the test window is active.
    QVERIFY(table()->hasFocus() || m_window->focusWidget() == table());
    // An unreadable file can only be deleted.
    choose(3);
    for (const char *button : {"cmdOpen", "cmdCompare", "cmdSend"})
        QVERIFY(!m_window->findChild<QPushButton *>(button)->isEnabled());
    QVERIFY(m_window->findChild<QPushButton *>("cmdDelete")->isEnabled());
    click("cmdShowFolder");
    QCOMPARE(m_foldersShown, QStringList{HistoryFolder()});
}

void TestHistoryWindow::openAsOpenDoes_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("saved data") << true << QList<MsgAnswer>{} << true;
    QTest::newRow("unsaved, Yes") << false << QList<MsgAnswer>{MsgAnswer::Yes} << true;
    QTest::newRow("unsaved, No") << false << QList<MsgAnswer>{MsgAnswer::No} << false;
}

void TestHistoryWindow::openAsOpenDoes()
{
    QFETCH(bool, saved);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(bool, loaded);
    modPublics &pub = m_shell->pub;
    pub.RadioImage = Image(1, 0x99);
    pub.DataSaved = saved;
    SetBandVariables(pub.Band, 1);
    pub.Band.FreqBand = 1;
    const ImageBytes before = pub.RadioImage;
    m_shell->dialogs.messageAnswers = answers;
    QVERIFY(show());
    // Row 1 is the received entry, built for band 3 with marker 0x33.
    choose(1);

    click("cmdOpen");

    QCOMPARE(m_shell->dialogs.messageTexts(),
             saved ? QStringList{} : QStringList{"Current Data Not Saved!\r\nLoad New Data Anyway?"});
    QCOMPARE(Memory(pub.RadioImage), Memory(loaded ? Image(3, 0x33) : before));
    QCOMPARE(pub.Band.FreqBand, qint16(loaded ? 3 : 1));
    // DataSaved ends true if the entry was loaded or the data was already saved.
    QCOMPARE(pub.DataSaved, loaded || saved);
    QCOMPARE(pub.HelpTopic, QStringLiteral("~ABOUT"));
}

void TestHistoryWindow::compareWithCurrent()
{
    modPublics &pub = m_shell->pub;
    pub.RadioImage = Image(3, 0x33);
    SetBandVariables(pub.Band, 3);
    pub.Band.FreqBand = 3;
    QVERIFY(show());
    // One answer for each of the two compare reports.
    m_shell->dialogs.reportAnswers = {false, false};

    choose(1); // the same bytes
    click("cmdCompare");
    // Changing the channel count after the first compare makes the second report list exactly that
    // difference.
    pub.RadioImage[ImageOffset::ChannelCount] = 4;
    click("cmdCompare");

    QCOMPARE(m_shell->dialogs.shown.size(), 2);
    const ReportRequest same = m_shell->dialogs.shown[0].report;
    QCOMPARE(same.title, QStringLiteral("Compare With Current"));
    QVERIFY(same.summary.endsWith("holds the current data."));
    QVERIFY(same.lines.isEmpty());
    const ReportRequest differs = m_shell->dialogs.shown[1].report;
    QCOMPARE(differs.lines, QStringList{"channel count: 16 -> 4"});
    QVERIFY(differs.acceptText.isEmpty());
}

void TestHistoryWindow::sendToRadioAfterItsQuestion_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("OK") << MsgAnswer::Ok;
    QTest::newRow("Cancel") << MsgAnswer::Cancel;
}

void TestHistoryWindow::sendToRadioAfterItsQuestion()
{
    QFETCH(MsgAnswer, answer);
    m_shell->dialogs.messageAnswers = {answer};
    QVERIFY(show());
    // Row 2 is the before-write entry, built for band 5 with marker 0x55.
    choose(2);

    click("cmdSend");

    const QList<MessageBoxRequest> asked = m_shell->dialogs.messages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].buttons, MsgButtons::OkCancel);
    QVERIFY(asked[0].text.contains(QFileInfo(m_paths[2]).fileName()));
    // Only OK passes the image and its band to the send command.
    QCOMPARE(m_sent.size(), answer == MsgAnswer::Ok ? 1 : 0);
    if (!m_sent.isEmpty()) {
        QCOMPARE(Memory(m_sent[0].first), Memory(Image(5, 0x55)));
        QCOMPARE(m_sent[0].second, 5);
    }
}

void TestHistoryWindow::deleteAfterItsQuestion()
{
    // The first No keeps the file and its row; the second Yes deletes it.
    m_shell->dialogs.messageAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    QVERIFY(show());
    choose(0);

    click("cmdDelete");
    QVERIFY(QFile::exists(m_paths[0]));
    QCOMPARE(table()->rowCount(), 3);
    click("cmdDelete");

    QVERIFY(!QFile::exists(m_paths[0]));
    QCOMPARE(table()->rowCount(), 2);
    // After the delete, the received entry moves up to the top row.
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Read from radio"));
    QCOMPARE(m_shell->dialogs.messages()[0].buttons, MsgButtons::YesNo);
}

void TestHistoryWindow::keepDaysStored()
{
    SetHistoryKeepDays(30);
    QVERIFY(show());
    auto *days = m_window->findChild<QSpinBox *>("spnKeepDays");
    QCOMPARE(days->value(), 30);
    // A value of 0 is stored at once and shown as "always".
    days->setValue(0);
    QCOMPARE(HistoryKeepDays(), 0);
    QCOMPARE(days->text(), QStringLiteral("always"));
}

void TestHistoryWindow::closedByTheCommandsThatCloseEveryWindow()
{
    QVERIFY(show());
    m_shell->children.CloseOtherForms(QString());
    // QTRY_VERIFY keeps processing events until the window is gone or the time limit passes.
    QTRY_VERIFY(!m_shell->children.window(frmHistory::Name));
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
