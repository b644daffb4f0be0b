/*
 * Checks that PdfFileOutput points a QPrinter at a scratch file while it lives, and that commit
 * moves that file over the chosen one only for a complete document, otherwise returning a message
 * and leaving the old file. The test writes each row's bytes into the scratch file itself instead
 * of painting. It then checks that the printer's file name is restored.
 */
#include "PdfFileOutput.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The chosen file's contents before the test; after any failing row it must still read exactly
// this.
const QByteArray OldReport("last week's report");

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails on a short write as well as on a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt's PDF writer says nothing of a write that failed, so the document is
// put in place of the chosen file only when it ends with its trailer.
class TestPdfFileOutput : public QObject
{
    Q_OBJECT

private slots:
    void onlyAWholeDocumentReplacesTheFile_data();
    void onlyAWholeDocumentReplacesTheFile();
};

void TestPdfFileOutput::onlyAWholeDocumentReplacesTheFile_data()
{
    QTest::addColumn<QByteArray>("written"); // what the writer left in the scratch file
    QTest::addColumn<bool>("whole");
    const QByteArray body("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    QTest::newRow("whole") << body + "trailer\n<< /Root 1 0 R >>\n%%EOF\n" << true;
    // No "trailer" keyword here, yet it counts as whole, while the next row has a trailer but no
    // %%EOF and is rejected, so the end marker is what decides.
    QTest::newRow("whole, blank lines after the trailer") << body + "%%EOF\r\n\r\n" << true;
    QTest::newRow("cut short in an object") << body.left(30) << false;
    QTest::newRow("cut short before the trailer") << body + "trailer\n<< /Root 1 0 R >>\n" << false;
    QTest::newRow("nothing written") << QByteArray() << false;
}

void TestPdfFileOutput::onlyAWholeDocumentReplacesTheFile()
{
    QFETCH(QByteArray, written);
    QFETCH(bool, whole);
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(WriteFile(chosen, OldReport));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosen);

    {
        PdfFileOutput pdf(printer);
        // While pdf lives the printer writes elsewhere, so a broken write cannot touch the chosen
        // file.
        QVERIFY(printer.outputFileName() != chosen);
        QVERIFY(WriteFile(printer.outputFileName(), written));
        // An empty string means success.
        QCOMPARE(pdf.commit(), whole ? QString() : QStringLiteral("The document could not be written whole."));
    }

    // pdf's destruction at the end of the block must hand the chosen name back to the printer.
    QCOMPARE(printer.outputFileName(), chosen);
    QCOMPARE(ReadFile(chosen), whole ? written : OldReport);
}

QTEST_MAIN(TestPdfFileOutput)
#include "tst_pdffileoutput.moc"
