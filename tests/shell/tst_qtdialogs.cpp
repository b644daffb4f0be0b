/*
 * Tests QtDialogs, the Qt-backed dialog layer. Each test first arms WhenModal with a callback that
 * reads what the modal dialog shows and then answers it, and then calls the QtDialogs method that
 * blocks until the dialog closes. Afterwards it compares the captured fields and the returned
 * result. The tests cover message box title, text, icon, format and buttons; details behind "Show
 * Details..."; answers from buttons and Escape; the input box; open and save file dialogs; report
 * confirmation; and print preview.
 */
#include "QtDialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the modal dialog once it is up, from inside its event loop.
void WhenModal(const std::function<void(QWidget *)> &act)
{
    // The dialog's exec blocks the calling test, so a timer polls every 5 ms. It fires from inside
    // the dialog's nested event loop and finds the dialog as the active modal widget. The timer
    // has no parent and schedules its own deletion once it finds the dialog.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before act runs, so the callback cannot run a second time. This matters when
            // act itself spins events, as the QTRY_VERIFY in the print preview test does.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsWhatItIsAsked();
    void detailsBehindShowDetails_data();
    void detailsBehindShowDetails();
    void answers_data();
    void answers();
    void inputBox();
    void inputBoxCancelGivesEmptyText();
    void openDialogStartsAtThePresetFolder();
    void saveDialogAddsTheDefaultExtension();
    void reportShowsItsLinesAndAnswers_data();
    void reportShowsItsLinesAndAnswers();
    void printPreviewShowsThePagesDrawn();
};

void TestQtDialogs::messageBoxShowsWhatItIsAsked()
{
    QtDialogs dialogs;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<int> buttons;
    WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        for (QAbstractButton *button : box->buttons())
            buttons << int(box->standardButton(button));
        // Clicking Yes ends the box's exec, so the message call returns with that answer.
        box->button(QMessageBox::Yes)->click();
    });

    const MsgAnswer answer = dialogs.message(QStringLiteral("Current data not saved!\r\nQuit program anyway?"),
                                             MsgButtons::YesNo, MsgIcon::Exclamation);

    QCOMPARE(answer, MsgAnswer::Yes);
    QCOMPARE(title, QStringLiteral("KLV480"));
    // The "\r\n" in the request comes out as a single "\n" in the box.
    QCOMPARE(text, QStringLiteral("Current data not saved!\nQuit program anyway?"));
    // MsgIcon::Exclamation is shown as Qt's Warning icon.
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(format, Qt::PlainText);
    // Sorted so the check does not depend on the order in which the box lists its buttons.
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, (QList<int>{int(QMessageBox::Yes), int(QMessageBox::No)}));
}

void TestQtDialogs::detailsBehindShowDetails_data()
{
    QTest::addColumn<QString>("details");
    QTest::newRow("none") << QString();
    QTest::newRow("lines") << QStringLiteral("Port 1 stands for /dev/ttyUSB0.\n/dev/ttyUSB0 does not exist.");
}

void TestQtDialogs::detailsBehindShowDetails()
{
    QFETCH(QString, details);
    QtDialogs dialogs;
    QString text, shown;
    QStringList buttons;
    WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        text = box->text();
        shown = box->detailedText();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::Ok)->click();
    });

    MessageBoxRequest request(QStringLiteral("Error Opening Com Port"));
    request.details = details;
    // A request built from just its text brings back Ok when the box's OK button is clicked.
    QCOMPARE(dialogs.messageBox(request), MsgAnswer::Ok);

    QCOMPARE(text, QStringLiteral("Error Opening Com Port"));
    QCOMPARE(shown, details);
    // Qt adds its "Show Details..." button only for details.
    QCOMPARE(buttons.size(), details.isEmpty() ? 1 : 2);
}

void TestQtDialogs::answers_data()
{
    QTest::addColumn<MsgButtons>("offered");
    QTest::addColumn<int>("pressed"); // a QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<MsgAnswer>("answer");
    // The Escape rows give the answer of the box's escape button: OK when it is the only button,
    // Cancel whenever Cancel is offered, and No for Yes/No.
    QTest::newRow("OK") << MsgButtons::Ok << int(QMessageBox::Ok) << MsgAnswer::Ok;
    QTest::newRow("OK box, Escape") << MsgButtons::Ok << 0 << MsgAnswer::Ok;
    QTest::newRow("Cancel") << MsgButtons::OkCancel << int(QMessageBox::Cancel) << MsgAnswer::Cancel;
    QTest::newRow("OK/Cancel, Escape") << MsgButtons::OkCancel << 0 << MsgAnswer::Cancel;
    QTest::newRow("No") << MsgButtons::YesNo << int(QMessageBox::No) << MsgAnswer::No;
    QTest::newRow("Yes/No, Escape") << MsgButtons::YesNo << 0 << MsgAnswer::No;
    QTest::newRow("Yes/No/Cancel, Escape") << MsgButtons::YesNoCancel << 0 << MsgAnswer::Cancel;
    QTest::newRow("Yes/No/Cancel, No") << MsgButtons::YesNoCancel << int(QMessageBox::No) << MsgAnswer::No;
}

void TestQtDialogs::answers()
{
    QFETCH(MsgButtons, offered);
    QFETCH(int, pressed);
    QFETCH(MsgAnswer, answer);
    QtDialogs dialogs;
    QString title;
    WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        title = box->windowTitle();
        if (pressed == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(pressed))->click();
    });
    // The fourth argument sets the window title, in place of the "KLV480" title that the first
    // test sees by default.
    QCOMPARE(dialogs.message(QStringLiteral("text"), offered, MsgIcon::None, QStringLiteral("File Warning")), answer);
    QCOMPARE(title, QStringLiteral("File Warning"));
}

void TestQtDialogs::inputBox()
{
    QtDialogs dialogs;
    QString label, title, preset;
    WhenModal([&](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        label = input->labelText();
        title = input->windowTitle();
        preset = input->textValue();
        // The trailing space comes back in the result, so the input box's text is returned without
        // trimming.
        input->setTextValue(QStringLiteral("quog "));
        input->accept();
    });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Enter Password"), QStringLiteral("Password Required")),
             QStringLiteral("quog "));
    QCOMPARE(label, QStringLiteral("Enter Password"));
    QCOMPARE(title, QStringLiteral("Password Required"));
    QVERIFY(preset.isEmpty());
}

void TestQtDialogs::inputBoxCancelGivesEmptyText()
{
    QtDialogs dialogs;
    WhenModal([](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        input->setTextValue(QStringLiteral("typed"));
        input->reject();
    });
    // Text typed before Cancel is discarded: a rejected input box returns empty text.
    QVERIFY(dialogs.inputBox(QStringLiteral("Enter Password"), QStringLiteral("Password Required")).isEmpty());
}

void TestQtDialogs::openDialogStartsAtThePresetFolder()
{
    QTemporaryDir folder;
    // Creates an empty RADIO.K48, so the dialog has an existing file to select; the file is closed
    // when the temporary QFile is destroyed.
    QFile(folder.filePath(QStringLiteral("RADIO.K48"))).open(QIODevice::WriteOnly);
    QtDialogs dialogs;
    QString directory;
    QStringList filters;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(QStringLiteral("RADIO.K48"));
        // The cast reaches accept through QDialog's public interface. Because accept is virtual,
        // the file dialog's own accept still runs.
        static_cast<QDialog *>(dialog)->accept();
    });

    // The first field is a wildcard path whose folder becomes the starting directory. The
    // "description|pattern" filter becomes the name filter "KLV480 Files (*.K48)", and the third
    // field is empty, so no default extension applies.
    const std::optional<QString> chosen = dialogs.openFileName(
        {folder.filePath(QStringLiteral("*.K48")), QStringLiteral("KLV480 Files (*.K48)|*.K48"), QString()});

    QCOMPARE(directory, QDir(folder.path()).absolutePath());
    QCOMPARE(filters, QStringList{"KLV480 Files (*.K48)"});
    QCOMPARE(chosen.value_or(QString()), QDir(folder.path()).absoluteFilePath(QStringLiteral("RADIO.K48")));

    // A rejected open dialog returns an empty optional instead of a path.
    WhenModal([](QWidget *modal) { qobject_cast<QFileDialog *>(modal)->reject(); });
    QVERIFY(!dialogs.openFileName({folder.filePath(QStringLiteral("*.K48")), QStringLiteral("KLV480 Files (*.K48)|*.K48"),
                                   QString()}));
}

void TestQtDialogs::saveDialogAddsTheDefaultExtension()
{
    QTemporaryDir folder;
    QtDialogs dialogs;
    QString preset;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Reads the name field of Qt's own file dialog. It shows only the file name from the
        // preset path, without the folder.
        preset = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // "FLEET" is typed without an extension. The request's third field, "K48", turns the
        // result into FLEET.K48 in the preset folder.
        dialog->selectFile(QStringLiteral("FLEET"));
        static_cast<QDialog *>(dialog)->accept();
    });

    const std::optional<QString> chosen = dialogs.saveFileName(
        {folder.filePath(QStringLiteral("TORVALE COMMS.K48")), QStringLiteral("KLV-480 Files (*.K48)|*.K48"),
         QStringLiteral("K48")});

    QCOMPARE(preset, QStringLiteral("TORVALE COMMS.K48"));
    QCOMPARE(chosen.value_or(QString()), QDir(folder.path()).absoluteFilePath(QStringLiteral("FLEET.K48")));
}

void TestQtDialogs::reportShowsItsLinesAndAnswers_data()
{
    // An empty acceptText makes the report only inform: it has a single OK button and always
    // returns false.
    QTest::addColumn<QString>("acceptText");
    QTest::addColumn<QString>("press"); // a button's text, or "" for Escape
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("answer");
    const QStringList both{"Cancel", "Import"};
    QTest::newRow("accept") << "Import" << "Import" << both << true;
    QTest::newRow("Cancel") << "Import" << "Cancel" << both << false;
    QTest::newRow("Escape") << "Import" << "" << both << false;
    QTest::newRow("only informs") << "" << "OK" << QStringList{"OK"} << false;
}

void TestQtDialogs::reportShowsItsLinesAndAnswers()
{
    QFETCH(QString, acceptText);
    QFETCH(QString, press);
    QFETCH(QStringList, buttons);
    QFETCH(bool, answer);
    QtDialogs dialogs;
    QString title, summary, lines;
    QStringList shownButtons;
    WhenModal([&](QWidget *modal) {
        title = modal->windowTitle();
        summary = modal->findChild<QLabel *>(QStringLiteral("reportSummary"))->text();
        lines = modal->findChild<QPlainTextEdit *>(QStringLiteral("reportLines"))->toPlainText();
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : modal->findChild<QDialogButtonBox *>()->buttons()) {
            // Mnemonic "&" markers are removed, so button labels compare as plain words with the
            // "press" column.
            shownButtons << button->text().remove(u'&');
            if (shownButtons.constLast() == press)
                chosen = button;
        }
        if (chosen)
            chosen->click();
        else
            QTest::keyClick(modal, Qt::Key_Escape);
    });

    const bool accepted =
        dialogs.confirmReport({QString(), QStringLiteral("2 channels"), {"Line 2: taken", "Line 3: refused"}, acceptText});

    QCOMPARE(accepted, answer);
    QCOMPARE(title, QStringLiteral("KLV480"));
    QCOMPARE(summary, QStringLiteral("2 channels"));
    // The lines are shown one per row, joined by "\n".
    QCOMPARE(lines, QStringLiteral("Line 2: taken\nLine 3: refused"));
    std::sort(shownButtons.begin(), shownButtons.end());
    QCOMPARE(shownButtons, buttons);
}

// Qt's preview shows what the command draws; closed, it prints nothing.
void TestQtDialogs::printPreviewShowsThePagesDrawn()
{
    QtDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    int drawn = 0;
    // Counts how often the preview calls the drawing code. The preview may draw more than once, so
    // the test only requires at least one call.
    const auto paintPages = [&drawn](QPrinter &target) {
        ++drawn;
        QPainter painter(&target);
        painter.drawText(100, 100, QStringLiteral("System Data"));
        target.newPage();
        painter.drawText(100, 100, QStringLiteral("Channel Data"));
    };
    int pagesShown = 0;
    WhenModal([&](QWidget *modal) {
        auto *preview = modal->findChild<QPrintPreviewWidget *>();
        // Spins events inside the callback until the preview has laid out its pages. Re-entry is
        // prevented because the poll timer is already stopped.
        QTRY_VERIFY(preview && preview->pageCount() > 0);
        pagesShown = preview->pageCount();
        static_cast<QDialog *>(modal)->reject();
    });

    // Closing the preview with reject makes previewPrint return false, and nothing is printed.
    QVERIFY(!dialogs.previewPrint(printer, paintPages));
    QCOMPARE(pagesShown, 2);
    QVERIFY(drawn >= 1);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
