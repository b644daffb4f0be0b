#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// What a PDF shows, read back with poppler's tools.
struct PdfWord
{
    QString text;
    QRectF box; // in points from the page's top-left corner
};

int PdfPageCount(const QString &pdfPath);

// The words of one page (1 for the first), in reading order.
QList<PdfWord> PdfWords(const QString &pdfPath, int page);

// The texts of the words, in order.
QStringList WordTexts(const QList<PdfWord> &words);
