#include "ChannelListText.h"

#include <QStringDecoder>

ChannelListText DecodeChannelList(const QByteArray &bytes)
{
    // The byte-order mark names the encoding; the decoder leaves it out.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    if (text.trimmed().isEmpty())
        return {QString(), QStringLiteral("The file is empty.")};
    if (text.contains(QChar(u'\0')))
        return {QString(), QStringLiteral("The file is not a text file.")};
    return {text, QString()};
}
