/*
 * Turns a filter kind, cutoff and q into normalised biquad coefficients and runs them over a
 * signal sample by sample, redesigning the coefficients as a gliding cutoff moves; also provides a
 * one-pole smoother. Each call starts from zero filter state, and the output has the input's
 * length.
 */
#include "content/sound/filter.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// The usual audio-cookbook biquads, normalised so that a0 = 1.
Coefficients design(FilterKind kind, double cutoff, double q) {
    // Pulls the cutoff into 10 Hz..0.45 of the rate, so w stays below pi and sin(w) above zero.
    cutoff = std::clamp(cutoff, 10.0, kSampleRate * 0.45);
    const double w = 2.0 * M_PI * cutoff / kSampleRate;
    const double cosW = std::cos(w);
    // q is floored at 0.1, so a zero or negative q cannot divide by zero or flip alpha's sign.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    const double a0 = 1.0 + alpha;
    Coefficients c{};
    switch (kind) {
    case FilterKind::LowPass:
        c.b0 = (1.0 - cosW) / 2.0;
        c.b1 = 1.0 - cosW;
        c.b2 = c.b0;
        break;
    case FilterKind::HighPass:
        c.b0 = (1.0 + cosW) / 2.0;
        c.b1 = -(1.0 + cosW);
        c.b2 = c.b0;
        break;
    case FilterKind::BandPass: // constant 0 dB peak gain
        c.b0 = alpha;
        c.b1 = 0;
        c.b2 = -alpha;
        break;
    }
    // The denominator is the same for all three kinds; only the numerator differs.
    c.a1 = -2.0 * cosW;
    c.a2 = 1.0 - alpha;
    // Dividing everything by a0 lets the difference equation in filtered leave a0 out.
    c.b0 /= a0;
    c.b1 /= a0;
    c.b2 /= a0;
    c.a1 /= a0;
    c.a2 /= a0;
    return c;
}

} // namespace

Signal filtered(const Signal& input, FilterKind kind, Sweep cutoffHz, double q) {
    Signal out(input.size());
    // n is at least 1 so an empty input cannot divide by zero; the position i/n runs from 0 to
    // just under 1.
    const double n = double(std::max<std::size_t>(1, input.size()));
    const bool gliding = cutoffHz.from != cutoffHz.to;
    Coefficients c = design(kind, cutoffHz.from, q);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (gliding && i % 32 == 0) // recomputing every 32 samples is smooth enough
            c = design(kind, cutoffHz.at(double(i) / n), q);
        const double x = input[i];
        // x1, x2 and y1, y2 carry over when the coefficients are redesigned, so a glide does not
        // restart the filter.
        const double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

Signal smoothed(const Signal& input, double cutoffHz) {
    Signal out(input.size());
    // a rises from 0 toward 1 as the cutoff rises; a cutoff of 0 gives a = 0 and an all-zero
    // output.
    const double a = 1.0 - std::exp(-2.0 * M_PI * cutoffHz / kSampleRate);
    double state = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        state += a * (input[i] - state);
        out[i] = static_cast<float>(state);
    }
    return out;
}

} // namespace sound
