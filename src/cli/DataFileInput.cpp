/*
 * Turns a path into a LoadedImage: the path is checked as a readable file, its extension as a data
 * file's, its bytes are read, and the image is then given the band that Open would identify. Each
 * refusal goes to standard error with the file's name and yields none.
 */
#include "DataFileInput.h"

#include "Console.h"
#include "DataFileIo.h"
#include "DataFileName.h"
#include "InputFileCheck.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

LoadedImage ImageAsOpened(const ImageBytes &image)
{
    // The band state starts from the saved settings and their band's variables, and
    // BandFromOpenedImage then adjusts it from the image's own bytes.
    modPublics pub;
    LoadSettings(pub);
    SetBandVariables(pub.Band, pub.Band.FreqBand);
    BandFromOpenedImage(image, pub.Band);
    return {image, pub.Band};
}

std::optional<LoadedImage> LoadDataFile(const QString &path, Console &console)
{
    if (!CheckInputFile(console, path))
        return std::nullopt;
    if (!HasDataFileExtension(path)) {
        console.err(QStringLiteral("Wrong File Type!"));
        console.err(QStringLiteral("%1 is not a *.%2 data file.").arg(Native(path), DataFileExtension));
        return std::nullopt;
    }
    const DataFileContents contents = ReadDataFile(path);
    if (!contents.error.isEmpty()) {
        console.err(QStringLiteral("The file %1 could not be opened.").arg(Native(path)));
        console.err(contents.error);
        return std::nullopt;
    }
    // A file longer than DataFileSize only gets a note on standard error; loading goes on.
    if (const qint64 size = QFileInfo(path).size(); size > DataFileSize) {
        console.err(QStringLiteral("%1 holds %2 bytes; bytes 0 to 127 are the radio's memory, the rest is not used.")
                        .arg(Native(path))
                        .arg(size));
    }
    // The image starts zero-filled, and the bytes that were read are copied in from its first
    // byte.
    ImageBytes image{};
    std::copy(contents.bytes.cbegin(), contents.bytes.cend(), image.begin());
    return ImageAsOpened(image);
}
