/*
 * Renders a text once into a transparent premultiplied ARGB image and records, for each row, which
 * columns hold any coverage. Up to kKeptTexts such renderings are kept, most recent first, so a
 * text drawn again in the same style is blended without being drawn anew. draw() gets the
 * rendering through letters(), clips it to the surface and writes only covered pixels into the
 * 16-bit rows. Each pixel takes either the plain text colour or a blend over what lies beneath it.
 */
#include "platform/textpainter.h"

#include "platform/cp1252.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform {

int TextPainter::width(std::string_view text, const TextStyle& style) {
    const QFontMetrics metrics(fontFor(style.font, style.size, style.bold));
    // Uses the same font that drawLetters draws with, so the width matches the drawn advance.
    // Overhang past the advance is not counted.
    return metrics.horizontalAdvance(fromCp1252(text));
}

TextPainter::Letters TextPainter::drawLetters(std::string_view text, const TextStyle& style) {
    const QFont font = fontFor(style.font, style.size, style.bold);
    const QFontMetrics metrics(font);
    const QString line = fromCp1252(text);
    Letters letters{std::string(text), style, {}, 0, {}};
    // Leave room for letters that reach past their advance (italic overhang, heavy faces).
    letters.margin = metrics.height() / 2 + 2;
    // For an advance of 50 and a font height of 16, the margin is 10 and the image is 70 x 36.
    letters.image = QImage(metrics.horizontalAdvance(line) + 2 * letters.margin,
                           metrics.height() + 2 * letters.margin, QImage::Format_ARGB32_Premultiplied);
    letters.image.fill(Qt::transparent);
    {
        QPainter painter(&letters.image);
        QFont drawn = font;
        drawn.setStyleStrategy(style.smooth ? QFont::PreferAntialias : QFont::NoAntialias);
        painter.setFont(drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, style.smooth);
        // style.color holds only 0xRRGGBB. Forcing the alpha byte to opaque makes the letters'
        // coverage the only alpha in the image.
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(style.color | 0xFF000000u)));
        // Placing the baseline at margin + ascent puts the line's top at the margin, which draw()
        // subtracts again.
        painter.drawText(letters.margin, letters.margin + metrics.ascent(), line);
    }
    letters.covered.resize(static_cast<std::size_t>(letters.image.height()));
    // Scanning inward from both ends finds the narrowest column span that holds any nonzero alpha.
    // A row with no coverage ends with first == last, so draw() skips it.
    for (int y = 0; y < letters.image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(letters.image.constScanLine(y));
        int first = 0, last = letters.image.width();
        while (first < last && qAlpha(in[first]) == 0)
            ++first;
        while (last > first && qAlpha(in[last - 1]) == 0)
            --last;
        letters.covered[y] = {first, last};
    }
    return letters;
}

const TextPainter::Letters& TextPainter::letters(std::string_view text, const TextStyle& style) {
    auto found = std::find_if(kept_.begin(), kept_.end(),
                              [&](const Letters& l) { return l.text == text && l.style == style; });
    if (found == kept_.end()) {
        if (kept_.size() == kKeptTexts)
            kept_.pop_back();
        kept_.push_back(drawLetters(text, style));
        found = kept_.end() - 1;
    }
    // Rotating moves the found or new entry to the front and shifts the others back by one. The
    // least recently used entry is therefore last, and it is dropped when the list is full. The
    // returned reference points into kept_, so it holds only until the next call.
    std::rotate(kept_.begin(), found, found + 1);
    return kept_.front();
}

void TextPainter::draw(Surface& surface, int x, int y, std::string_view text, const TextStyle& style) {
    if (text.empty())
        return;
    const Letters& drawn = letters(text, style);
    // The letters were drawn offset by the margin; subtracting it puts the line's top left at (x,
    // y).
    const int left = x - drawn.margin, top = y - drawn.margin;

    // Blend the covered pixels onto the surface; uncovered ones leave it untouched.
    const Rect target = intersect(Rect{left, top, drawn.image.width(), drawn.image.height()}, surface.bounds());
    for (int sy = target.y; sy < target.bottom(); ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(drawn.image.constScanLine(sy - top));
        Pixel565* out = surface.row(sy);
        const auto [first, last] = drawn.covered[sy - top];
        // Columns are bounded both by the clipped target and by the row's covered span.
        for (int sx = std::max(target.x, left + first); sx < std::min(target.right(), left + last); ++sx) {
            const QRgb premultiplied = in[sx - left];
            const int alpha = qAlpha(premultiplied);
            if (alpha == 0)
                continue;
            // An unsmoothed style writes every covered pixel in solid colour.
            if (alpha == 255 || !style.smooth) {
                out[sx] = toRgb565(style.color);
                continue;
            }
            // Source-over with premultiplied channels gives covered + below * (255 - alpha) / 255,
            // capped at 255. With alpha 128, red 128 and red 200 beneath: 128 + 25400 / 255 = 128
            // + 99 = 227.
            const std::uint32_t under = toRgb888(out[sx]);
            const auto mix = [&](int shift, int covered) {
                const int below = static_cast<int>((under >> shift) & 0xFF);
                return static_cast<std::uint32_t>(std::min(255, covered + below * (255 - alpha) / 255)) << shift;
            };
            out[sx] = toRgb565(mix(16, qRed(premultiplied)) | mix(8, qGreen(premultiplied)) |
                               mix(0, qBlue(premultiplied)));
        }
    }
}

} // namespace platform
