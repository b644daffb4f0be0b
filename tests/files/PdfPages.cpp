/*
 * Reads a PDF back by running poppler's command-line tools as child processes and parsing what
 * they print. PdfPageCount reads the "Pages:" line from pdfinfo. PdfWords reads each word and its
 * box for one page from pdftotext -bbox. Both go through Run, and WordTexts drops the boxes so
 * tests can compare text alone.
 */
#include "PdfPages.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Blocks until the program exits or waitForFinished's default timeout ends, then returns only
// standard output as UTF-8; standard error and the exit code are not looked at.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

int PdfPageCount(const QString &pdfPath)
{
    // MultilineOption makes ^ and $ match at every line of pdfinfo's output, so "Pages:
    // 3" gives 3; with no such line the count is 0.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(Run(QStringLiteral("pdfinfo"), {pdfPath}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<PdfWord> PdfWords(const QString &pdfPath, int page)
{
    // -f and -l both take the same page, so only that page is converted, and "-" sends the result
    // to standard output.
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                          QString::number(page), QStringLiteral("-l"),
                                                          QString::number(page), pdfPath, QStringLiteral("-")});
    // Static, so it is built once for all calls; a word whose coordinates hold anything but digits
    // and dots does not match and is left out.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // pdftotext writes its output as XML, so these four entities are turned back into the
        // characters they stand for.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QStringList WordTexts(const QList<PdfWord> &words)
{
    QStringList texts;
    for (const PdfWord &w : words)
        texts << w.text;
    return texts;
}
