// BitBlt and StretchBlt on surfaces: block copies combined per pixel by a raster code.

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {
namespace {

struct SourceCopy {
    static COLORREF Apply(COLORREF, COLORREF s) { return s; }
};
struct SourceInverted {
    static COLORREF Apply(COLORREF, COLORREF s) { return ~s & 0x00FFFFFF; }
};
struct DestinationAndSource {
    static COLORREF Apply(COLORREF d, COLORREF s) { return d & s; }
};
struct DestinationOrSource {
    static COLORREF Apply(COLORREF d, COLORREF s) { return d | s; }
};

bool IsKnownRop(uint32_t rop)
{
    return rop == SRCCOPY || rop == NOTSRCCOPY || rop == SRCAND || rop == SRCPAINT;
}

// Calls body with the operation of a known raster code, so that each inner loop is compiled for
// one operation.
template <typename Body> void WithOperation(uint32_t rop, Body&& body)
{
    switch (rop) {
    case SRCCOPY: body(SourceCopy{}); break;
    case NOTSRCCOPY: body(SourceInverted{}); break;
    case SRCAND: body(DestinationAndSource{}); break;
    case SRCPAINT: body(DestinationOrSource{}); break;
    default: break;
    }
}

size_t Offset(const Surface& s, int32_t x, int32_t y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(s.Width()) + static_cast<size_t>(x);
}

// The indices i in [begin, end) of a block for which dest + i and src + i lie inside their
// surfaces' limits.
struct Span {
    int32_t begin;
    int32_t end;
    int32_t Count() const { return std::max(end - begin, 0); }
};

Span ClipSpan(int32_t dest, int32_t src, int32_t extent, int32_t destLimit, int32_t srcLimit)
{
    return {std::max({0, -dest, -src}), std::min({extent, destLimit - dest, srcLimit - src})};
}

template <typename Op>
void CombineRows(COLORREF* dest, size_t destStride, const COLORREF* src, size_t srcStride, int32_t width,
                 int32_t height)
{
    for (int32_t y = 0; y < height; ++y, dest += destStride, src += srcStride) {
        if constexpr (std::is_same_v<Op, SourceCopy>) {
            std::copy(src, src + width, dest);
        } else {
            for (int32_t x = 0; x < width; ++x) {
                dest[x] = Op::Apply(dest[x], src[x]);
            }
        }
    }
}

// One destination line of a stretched copy and the source line it reads.
struct Sample {
    int32_t dest;
    int32_t src;
};

// The lines of a stretched copy along one axis, nearest source line for each destination line,
// leaving out those that fall outside either surface. A negative extent runs from its origin
// backwards.
std::vector<Sample> SampleAxis(int32_t dest, int32_t extent, int32_t destLimit, int32_t src,
                               int32_t srcExtent, int32_t srcLimit)
{
    const int64_t count = std::abs(static_cast<int64_t>(extent));
    const int64_t srcCount = std::abs(static_cast<int64_t>(srcExtent));
    std::vector<Sample> samples;
    samples.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t offset = (2 * i + 1) * srcCount / (2 * count);
        const int64_t d = extent > 0 ? dest + i : dest - i;
        const int64_t s = srcExtent > 0 ? src + offset : src - offset;
        if (d >= 0 && d < destLimit && s >= 0 && s < srcLimit) {
            samples.push_back({static_cast<int32_t>(d), static_cast<int32_t>(s)});
        }
    }
    return samples;
}

}  // namespace

bool BitBlt(Surface& dest, int32_t x, int32_t y, int32_t width, int32_t height, const Surface& src,
            int32_t srcX, int32_t srcY, uint32_t rop)
{
    if (!IsKnownRop(rop)) {
        return false;
    }
    const Span cols = ClipSpan(x, srcX, width, dest.Width(), src.Width());
    const Span rows = ClipSpan(y, srcY, height, dest.Height(), src.Height());
    if (cols.Count() == 0 || rows.Count() == 0) {
        return true;
    }
    const COLORREF* from = src.Pixels() + Offset(src, srcX + cols.begin, srcY + rows.begin);
    size_t fromStride = static_cast<size_t>(src.Width());
    std::vector<COLORREF> block;
    if (&dest == &src) {
        // Read the whole source block before writing, so overlapping blocks behave like copies.
        block.resize(static_cast<size_t>(cols.Count()) * static_cast<size_t>(rows.Count()));
        for (int32_t r = 0; r < rows.Count(); ++r) {
            std::copy(from + static_cast<size_t>(r) * fromStride,
                      from + static_cast<size_t>(r) * fromStride + static_cast<size_t>(cols.Count()),
                      block.data() + static_cast<size_t>(r) * static_cast<size_t>(cols.Count()));
        }
        from = block.data();
        fromStride = static_cast<size_t>(cols.Count());
    }
    COLORREF* to = dest.Pixels() + Offset(dest, x + cols.begin, y + rows.begin);
    WithOperation(rop, [&](auto op) {
        CombineRows<decltype(op)>(
            to, static_cast<size_t>(dest.Width()), from, fromStride, cols.Count(), rows.Count());
    });
    return true;
}

bool StretchBlt(Surface& dest, int32_t x, int32_t y, int32_t width, int32_t height, const Surface& src,
                int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, uint32_t rop)
{
    if (!IsKnownRop(rop)) {
        return false;
    }
    if (srcWidth == 0 || srcHeight == 0) {
        return true;
    }
    const std::vector<Sample> cols = SampleAxis(x, width, dest.Width(), srcX, srcWidth, src.Width());
    const std::vector<Sample> rows = SampleAxis(y, height, dest.Height(), srcY, srcHeight, src.Height());
    // Every source pixel is read before any is written: the source may be the destination.
    std::vector<COLORREF> block;
    block.reserve(cols.size() * rows.size());
    for (const Sample& row : rows) {
        const COLORREF* line = src.Pixels() + Offset(src, 0, row.src);
        for (const Sample& col : cols) {
            block.push_back(line[col.src]);
        }
    }
    WithOperation(rop, [&](auto op) {
        const COLORREF* from = block.data();
        for (const Sample& row : rows) {
            COLORREF* line = dest.Pixels() + Offset(dest, 0, row.dest);
            for (const Sample& col : cols) {
                line[col.dest] = decltype(op)::Apply(line[col.dest], *from++);
            }
        }
    });
    return true;
}

}  // namespace chomper
