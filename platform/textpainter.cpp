#include "platform/textpainter.h"

#include "platform/cp1252.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform {

int TextPainter::width(std::string_view text, const TextStyle& style) {
    const QFontMetrics metrics(fontFor(style.font, style.size, style.bold));
    return metrics.horizontalAdvance(fromCp1252(text));
}

void TextPainter::draw(Surface& surface, int x, int y, std::string_view text, const TextStyle& style) {
    if (text.empty())
        return;
    const QFont font = fontFor(style.font, style.size, style.bold);
    const QFontMetrics metrics(font);
    const QString line = fromCp1252(text);
    // Leave room for letters that reach past their advance (italic overhang, heavy faces).
    const int margin = metrics.height() / 2 + 2;
    const int needWidth = metrics.horizontalAdvance(line) + 2 * margin;
    const int needHeight = metrics.height() + 2 * margin;
    if (scratch_.width() < needWidth || scratch_.height() < needHeight)
        scratch_ = QImage(std::max(needWidth, scratch_.width()), std::max(needHeight, scratch_.height()),
                          QImage::Format_ARGB32_Premultiplied);
    const Rect used{0, 0, needWidth, needHeight};
    scratch_.fill(Qt::transparent);
    {
        QPainter painter(&scratch_);
        QFont drawn = font;
        drawn.setStyleStrategy(style.smooth ? QFont::PreferAntialias : QFont::NoAntialias);
        painter.setFont(drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, style.smooth);
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(style.color | 0xFF000000u)));
        painter.drawText(margin, margin + metrics.ascent(), line);
    }

    // Blend the covered pixels onto the surface; uncovered ones leave it untouched.
    const Rect target = intersect(Rect{x - margin, y - margin, used.width, used.height}, surface.bounds());
    for (int sy = target.y; sy < target.bottom(); ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(scratch_.constScanLine(sy - (y - margin)));
        Pixel565* out = surface.row(sy);
        for (int sx = target.x; sx < target.right(); ++sx) {
            const QRgb premultiplied = in[sx - (x - margin)];
            const int alpha = qAlpha(premultiplied);
            if (alpha == 0)
                continue;
            if (alpha == 255 || !style.smooth) {
                out[sx] = toRgb565(style.color);
                continue;
            }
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
