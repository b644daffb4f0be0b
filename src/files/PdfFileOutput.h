#pragma once

#include <QString>
#include <QTemporaryDir>

class QPrinter;

// Printing to a PDF file goes to a scratch file first and is put in place
// with WriteFileChecked once the document is whole: Qt's PDF writer does not
// report a write that failed, and a truncated PDF would look printed. A
// printer that prints to paper is left alone.
class PdfFileOutput
{
public:
    explicit PdfFileOutput(QPrinter &printer);
    ~PdfFileOutput();
    PdfFileOutput(const PdfFileOutput &) = delete;
    PdfFileOutput &operator=(const PdfFileOutput &) = delete;

    // Puts the finished document in place of the chosen file. Returns why it
    // could not; empty on success and for paper.
    QString commit();

private:
    QPrinter &m_printer;
    QString m_target; // empty: printing to paper
    QTemporaryDir m_scratch;
};
