// bench_display: an 800 x 600 RGB565 frame on its way to the window system: from the finished
// frame to the pixels in the window's buffer, through the real widget, at three window sizes
// (800 x 600 unscaled, 1280 x 1024 and 1920 x 1080 filtered), and 1600 x 1200 (twice).
//
//   BM_FormerPath  the widget as it was: each paint hands the frame to QPainter, which converts
//                  it and scales it with smoothing (the baseline)
//   BM_Present     SurfaceView::present() and the paint it asks for: every pixel of the frame
//                  changed
//   BM_PresentStill the same for a frame that did not change (a still board)
//
// Times are per frame; "CPU" counts every thread of the process (QPainter uses helper threads).

#include "platform/surface.h"
#include "platform/surfaceview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using platform::Surface;

constexpr int kFrameWidth = 800, kFrameHeight = 600;

// A frame of small bright tiles on a dark ground, different for each seed in every pixel.
Surface makeFrame(int seed) {
    Surface frame(kFrameWidth, kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const unsigned tile = static_cast<unsigned>((x / 40) * 7 + (y / 40) * 13 + seed);
            const unsigned noise = static_cast<unsigned>(x * 31 + y * 17 + seed * 5) % 7;
            frame.row(y)[x] = static_cast<platform::Pixel565>(tile * 2654435761u >> 16 | (noise + 1));
        }
    return frame;
}

// The widget's former paint: the frame wrapped as an RGB16 image and drawn scaled by QPainter.
class FormerView : public QWidget {
public:
    explicit FormerView(const Surface& surface) : surface_(surface) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QRect displayRect() const {
        const double scale = std::min(double(width()) / surface_.width(), double(height()) / surface_.height());
        const int w = static_cast<int>(std::lround(surface_.width() * scale));
        const int h = static_cast<int>(std::lround(surface_.height() * scale));
        return {(width() - w) / 2, (height() - h) / 2, w, h};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect shown = displayRect();
        for (const QRect& bar : QRegion(rect()).subtracted(QRegion(shown)))
            painter.fillRect(bar, Qt::black);
        const QImage frame(reinterpret_cast<const uchar*>(surface_.data()), surface_.width(), surface_.height(),
                           surface_.width() * 2, QImage::Format_RGB16);
        const bool wholeScale = shown.width() % surface_.width() == 0 && shown.height() % surface_.height() == 0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeScale);
        painter.drawImage(shown, frame);
    }

private:
    const Surface& surface_;
};

struct Frames {
    Surface shown{kFrameWidth, kFrameHeight};
    Surface a = makeFrame(1), b = makeFrame(2);
    int count = 0;
    // Draws the next frame into the displayed surface, as a game's tick does.
    void next() {
        const Surface& source = (++count & 1) ? a : b;
        for (int y = 0; y < kFrameHeight; ++y)
            std::copy_n(source.row(y), kFrameWidth, shown.row(y));
    }
};

QSize windowSize(const benchmark::State& state) { return {int(state.range(0)), int(state.range(1))}; }

void BM_FormerPath(benchmark::State& state) {
    Frames frames;
    FormerView view(frames.shown);
    view.resize(windowSize(state));
    QImage window(windowSize(state), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        frames.next();
        state.ResumeTiming();
        view.render(&window);
    }
}

void BM_Present(benchmark::State& state) {
    Frames frames;
    platform::SurfaceView view(frames.shown);
    view.resize(windowSize(state));
    QImage window(windowSize(state), QImage::Format_RGB32);
    view.render(&window);
    // Each frame repaints what present() asks for: with every pixel changed, the whole picture
    // (the bars stay as they were painted first).
    const QRect shown = view.displayRect();
    for (auto _ : state) {
        state.PauseTiming();
        frames.next();
        state.ResumeTiming();
        view.present();
        view.render(&window, shown.topLeft(), QRegion(shown));
    }
}

void BM_PresentStill(benchmark::State& state) {
    Frames frames;
    frames.next();
    platform::SurfaceView view(frames.shown);
    view.resize(windowSize(state));
    QImage window(windowSize(state), QImage::Format_RGB32);
    view.present();
    view.render(&window);
    for (auto _ : state)
        view.present();
}

void windowSizes(benchmark::internal::Benchmark* b) {
    b->Args({800, 600})->Args({1280, 1024})->Args({1920, 1080})->Args({1600, 1200});
    b->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}
BENCHMARK(BM_FormerPath)->Apply(windowSizes);
BENCHMARK(BM_Present)->Apply(windowSizes);
BENCHMARK(BM_PresentStill)->Args({800, 600})->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
