#pragma once
// Loudness as BS.1770 measures it, for one channel: the signal K-weighted (a high shelf that
// hears the presence region louder, then a high-pass that hears the lowest bass softer), its mean
// square over a 400 ms window, in LUFS. A full-scale 1 kHz sine reads -3.0.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace chomper::testing {

// A second-order section, direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b{b0, b1, b2}, a{a1, a2} {}
    double operator()(double x)
    {
        const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b[3];
    double a[2];
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The K-weighting filters of the recommendation, from their analogue prototypes by the bilinear
// transform at the given rate (at 48 kHz they give the coefficients the recommendation tabulates).
inline std::vector<double> KWeighted(const std::vector<double>& samples, int rate)
{
    const double shelfHz = 1681.974450955533, shelfDb = 3.999843853973347, shelfQ = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * shelfHz / rate);
    const double vh = std::pow(10.0, shelfDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / shelfQ + k * k;
    Biquad shelf((vh + vb * k / shelfQ + k * k) / a0,
                 2.0 * (k * k - vh) / a0,
                 (vh - vb * k / shelfQ + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0,
                 (1.0 - k / shelfQ + k * k) / a0);
    const double passHz = 38.13547087602444, passQ = 0.5003270373238773;
    k = std::tan(std::numbers::pi * passHz / rate);
    a0 = 1.0 + k / passQ + k * k;
    Biquad highPass(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / passQ + k * k) / a0);
    std::vector<double> out;
    out.reserve(samples.size());
    for (const double x : samples)
        out.push_back(highPass(shelf(x)));
    return out;
}

// The loudest 400 ms of the sound, in LUFS: the window slides in 10 ms steps over the sound with
// silence before and after, so a sound shorter than the window is measured whole.
inline double MaxMomentaryLoudness(const std::vector<double>& samples, int rate)
{
    const auto window = static_cast<size_t>(rate * 4 / 10);
    const auto step = static_cast<size_t>(rate / 100);
    std::vector<double> padded(window, 0.0);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + window, 0.0);
    const std::vector<double> weighted = KWeighted(padded, rate);
    std::vector<double> sums(weighted.size() + 1, 0.0);
    for (size_t i = 0; i < weighted.size(); ++i)
        sums[i + 1] = sums[i] + weighted[i] * weighted[i];
    double loudest = 0;
    for (size_t end = window; end < sums.size(); end += step)
        loudest = std::max(loudest, (sums[end] - sums[end - window]) / static_cast<double>(window));
    return -0.691 + 10.0 * std::log10(std::max(loudest, 1e-15));
}

}  // namespace chomper::testing
