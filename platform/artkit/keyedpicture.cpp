/*
 * Converts a QPainter canvas into a 24-bit picture, one RGB value per pixel in row-major order.
 * When a key is given, each pixel covered less than the threshold becomes the key; every other
 * pixel is its premultiplied colour composed over a matte. Keyed conversion then nudges any
 * composed colour that would equal the key at 16-bit depth.
 */
#include "platform/artkit/keyedpicture.h"

namespace artkit {

namespace {

// RGB565 drops the low bits; two colours are the same on a 16-bit display when these match.
std::uint32_t as565(std::uint32_t rgb) { return rgb & 0xF8FCF8; }

// Premultiplied source over matte, per channel: covered + below * (255 - alpha) / 255, capped at
// 255. Example: alpha 128, red 128 over a matte red of 255 gives 128 + 127 = 255; over 0 it stays
// 128.
std::uint32_t composeOver(QRgb premultiplied, std::uint32_t matte) {
    const int alpha = qAlpha(premultiplied);
    const auto channel = [&](int covered, int shift) {
        const int below = static_cast<int>((matte >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::min(255, covered + below * (255 - alpha) / 255)) << shift;
    };
    return channel(qRed(premultiplied), 16) | channel(qGreen(premultiplied), 8) | channel(qBlue(premultiplied), 0);
}

worlddata::Picture convert(const QImage& canvas, std::uint32_t matte, int threshold, const std::uint32_t* key) {
    // Converting first lets every source format be read as premultiplied QRgb.
    const QImage image = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    worlddata::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t colour;
            // With the default threshold 128, a pixel of alpha 127 becomes the key and one of
            // alpha 128 is composed. The opaque path passes no key, so it never reaches this test.
            if (key != nullptr && qAlpha(line[x]) < threshold) {
                colour = *key;
            } else {
                colour = composeOver(line[x], matte);
                // Example with key 0x123456 and the same colour: XOR 0x000400 gives 0x123056,
                // whose masked green differs from the key's (0x30 vs 0x34).
                if (key != nullptr && as565(colour) == as565(*key))
                    colour ^= 0x000400; // one green step of RGB565
            }
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = colour;
        }
    }
    return picture;
}

} // namespace

QImage newCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

worlddata::Picture toKeyedPicture(const QImage& canvas, std::uint32_t matte, int threshold, std::uint32_t key) {
    return convert(canvas, matte, threshold, &key);
}

worlddata::Picture toOpaquePicture(const QImage& canvas, std::uint32_t background) {
    return convert(canvas, background, 0, nullptr);
}

} // namespace artkit
