/*
 * Lists field-by-field differences between two loaded images by building both field lists with
 * ImageFields and walking them side by side. Fields are compared on their masked bits, so a change
 * outside a field's own bits is not reported under that field. Lines whose decoded texts differ
 * show only the texts; otherwise the hex bytes are added.
 */
#include "ImageDiff.h"

#include "HexDump.h"
#include "ImageFields.h"
#include "LoadedImage.h"

namespace {

QString HexOf(const QByteArray &bits)
{
    QStringList bytes;
    for (char b : bits)
        bytes << ByteToHex(static_cast<quint8>(b));
    return bytes.join(u' ');
}

} // namespace

QStringList ImageDifferences(const LoadedImage &from, const LoadedImage &to)
{
    const QList<ImageField> before = ImageFields(from.image, from.band);
    const QList<ImageField> after = ImageFields(to.image, to.band);
    QStringList lines;
    // ImageFields always produces the same fixed sequence of fields, so index i names the same
    // field in both lists.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const ImageField &a = before[i];
        const ImageField &b = after[i];
        if (a.bits == b.bits)
            continue;
        // When the decoded texts match, as with two "no channel step" frequencies, the hex bytes
        // show what changed.
        if (a.text != b.text)
            lines << QStringLiteral("%1: %2 -> %3").arg(a.name, a.text, b.text);
        else
            lines << QStringLiteral("%1: %2 (%3) -> %4 (%5)").arg(a.name, a.text, HexOf(a.bits), b.text, HexOf(b.bits));
    }
    return lines;
}
