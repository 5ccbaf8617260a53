#pragma once
// The small sums of the ghost rules: touch tests and corner distances.

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace chomper {

constexpr int32_t AbsDiff(int32_t a, int32_t b)
{
    const int64_t d = static_cast<int64_t>(a) - b;
    return static_cast<int32_t>(d < 0 ? -d : d);
}

inline double Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

constexpr double MaxOf(double a, double b) { return a >= b ? a : b; }

}  // namespace chomper
