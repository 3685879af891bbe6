/*
 * Turns picture files into worlddata pictures and back, using Qt's image codecs. readPictureFile
 * reads the whole file into memory and lets Qt tell BMP from PNG by the bytes. It checks the
 * length of an uncompressed BMP itself, decodes to 32-bit ARGB and flattens the result row by row
 * from the top into 0xRRGGBB pixels. bitmapBytes goes the other way: it builds an opaque Qt image
 * and encodes it as BMP in memory. writeBitmapFile checks the picture's shape, encodes it and
 * hands the bytes to writeFileAtomically.
 */
#include "mediasmith/picturefile.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace mediasmith {

namespace {

// Assembles `size` bytes starting at `at` as a little-endian number, so bytes 1, 2 give 2 << 8 | 1
// = 513; the caller must keep at + size inside the vector.
std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Qt fills the rows missing from a cut-off uncompressed BMP with whatever was in memory, so the
// length is checked here: the pixel rows the header announces must all be in the file.
void checkBitmapLength(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 26)
        return; // too short for any header: Qt reports it
    // The size of the header after the 14-byte file header tells which layout follows; only 12 and
    // 40-or-more are read here, and any other size is left to Qt.
    const std::uint32_t headerSize = little(bytes, 14, 4);
    std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
    if (headerSize == 12) { // the old core header: 16-bit sizes, never compressed
        width = little(bytes, 18, 2);
        height = little(bytes, 20, 2);
        bits = little(bytes, 24, 2);
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        width = little(bytes, 18, 4);
        const auto signedHeight = static_cast<std::int32_t>(little(bytes, 22, 4));
        // A negative height marks rows stored top to bottom; only its size matters for the length,
        // so -100 counts as 100.
        height = signedHeight < 0 ? 0 - static_cast<std::int64_t>(signedHeight) : signedHeight;
        bits = little(bytes, 28, 2);
        compression = little(bytes, 30, 4);
    } else {
        return;
    }
    constexpr std::uint64_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return; // run-length and embedded pictures carry their own ends
    // Each row is padded to a multiple of 4 bytes: 3 pixels at 24 bits take 72 bits, and (72 + 31)
    // / 32 * 4 = 12 bytes; 64-bit arithmetic keeps large header values from wrapping.
    const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    // The pixel data starts at the offset stored at byte 10, so a 3 x 2 picture at 24 bits with
    // offset 54 needs 54 + 12 * 2 = 78 bytes.
    const std::uint64_t needed = little(bytes, 10, 4) + rowBytes * height;
    if (bytes.size() < needed)
        throw worlddata::FileError(file, "cannot read the BMP picture: the file ends after " +
                                             std::to_string(bytes.size()) + " of its " + std::to_string(needed) +
                                             " bytes");
}

} // namespace

worlddata::Picture readPictureFile(const std::filesystem::path& file, std::optional<std::uint32_t> keyColour) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    // fromRawData wraps `bytes` without copying, so the reader works on the vector itself, which
    // lives until the function returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "png")
        throw worlddata::FileError(file, "is not a BMP or PNG picture");
    if (format == "bmp")
        checkBitmapLength(file, bytes);
    QImage image;
    if (!reader.read(&image))
        throw worlddata::FileError(file, "cannot read the " + format.toUpper().toStdString() +
                                             " picture: " + reader.errorString().toStdString());
    // Converting to ARGB32 gives every depth, palette and PNG the same 32-bit layout, so the loop
    // below reads one QRgb per pixel.
    image = image.convertToFormat(QImage::Format_ARGB32);

    worlddata::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const QRgb pixel = row[x];
            // With a key colour, a pixel with alpha 127 or less becomes the key; every other pixel
            // keeps only its red, green and blue, with the alpha byte masked off, so without a key
            // alpha is simply dropped.
            picture.pixels.push_back(keyColour && qAlpha(pixel) < 128 ? *keyColour : pixel & 0xFFFFFFu);
        }
    }
    return picture;
}

std::string bitmapBytes(const worlddata::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | picture.at(x, y);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return data.toStdString();
}

void writeBitmapFile(const std::filesystem::path& file, const worlddata::Picture& picture) {
    // The pixel count must equal width times height, so a 40 x 40 picture needs exactly 1600
    // pixels; anything else is refused before Qt sees it.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        throw worlddata::FileError(file, "the entry holds no picture to write");
    const std::string bytes = bitmapBytes(picture);
    // An empty result from bitmapBytes is treated as a failed encoding.
    if (bytes.empty())
        throw worlddata::FileError(file, "the picture could not be made into a BMP file");
    worlddata::writeFileAtomically(file, bytes);
}

} // namespace mediasmith
