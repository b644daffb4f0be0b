/*
 * Redirects PDF printing to a scratch file in a temporary folder and copies it to the chosen file
 * only once its trailer shows it is whole. The constructor swaps the chosen name for the scratch
 * path, and both commit and the destructor put the chosen name back.
 */
#include "PdfFileOutput.h"

#include "CheckedFileWrite.h"

#include <QFile>
#include <QPrinter>

PdfFileOutput::PdfFileOutput(QPrinter &printer)
    : m_printer(printer)
{
    // Printing to paper, or to a PDF with no file name, leaves m_target empty, which commit and
    // the destructor take as nothing to do.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_target = printer.outputFileName();
    printer.setOutputFileName(m_scratch.filePath(QStringLiteral("report.pdf")));
}

PdfFileOutput::~PdfFileOutput()
{
    if (!m_target.isEmpty())
        m_printer.setOutputFileName(m_target);
}

QString PdfFileOutput::commit()
{
    if (m_target.isEmpty())
        return {};
    // The scratch path is read before the printer gets its chosen name back.
    QFile scratch(m_printer.outputFileName());
    m_printer.setOutputFileName(m_target);
    if (!m_scratch.isValid())
        return m_scratch.errorString();
    if (!scratch.open(QIODevice::ReadOnly))
        return scratch.errorString();
    const QByteArray document = scratch.readAll();
    // A PDF ends with its trailer; one cut short lacks it.
    if (!document.trimmed().endsWith("%%EOF"))
        return QStringLiteral("The document could not be written whole.");
    return WriteFileChecked(m_target, document);
}
