// W3D_DrawTriStrip: the general triangle path and the axis-aligned rectangle
// path that every quad of the reader takes.
//
// Both paths work on the same snapped integers and compute each texel index
// as the floor of the same exact fraction, so the rectangle path draws the
// very pixels the triangle path would, only faster: it maps columns to texel
// columns once per quad and hands whole rows to the span loop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_internal.h"

namespace {

using i64 = std::int64_t;
using i128 = __int128;

constexpr bool div255_matches_exact() {
    for (std::uint32_t x = 0; x <= 255u * 255u; ++x) {
        if (w3d::div255(x) != w3d::div255_exact(x)) return false;
    }
    return true;
}
static_assert(div255_matches_exact(), "the span loop's division must round like the triangle path's");

// Pixel rectangle still drawable, half-open, in draw-region coordinates.
struct Clip {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip clip_of(const W3D_Context* context) {
    const BitMap* bitmap = context->bitmap;
    i64 x0 = 0;
    i64 x1 = bitmap->width;
    i64 y0 = std::max<i64>(0, -static_cast<i64>(context->yoffset));
    i64 y1 = static_cast<i64>(bitmap->height) - context->yoffset;
    if (context->states & W3D_SCISSOR) {
        const W3D_Scissor& s = context->scissor;
        x0 = std::max<i64>(x0, s.left);
        y0 = std::max<i64>(y0, s.top);
        x1 = std::min<i64>(x1, static_cast<i64>(s.left) + s.width);
        y1 = std::min<i64>(y1, static_cast<i64>(s.top) + s.height);
    }
    auto narrow = [](i64 value) { return static_cast<int>(std::clamp<i64>(value, -1, 1 << 30)); };
    return Clip{narrow(x0), narrow(y0), narrow(x1), narrow(y1)};
}

struct Vert {
    i64 x, y;  // 1/kSubPixel pixel
    i64 u, v;  // 1/kSubTexel texel
    int q[4];  // r, g, b, a multipliers 0..256
};

bool snap(const W3D_Vertex& in, Vert& out) {
    const float values[4] = {in.x, in.y, in.u, in.v};
    for (float value : values) {
        if (!std::isfinite(value)) return false;
    }
    auto fixed = [](float value, i64 scale) {
        const double clamped = std::clamp(static_cast<double>(value), -w3d::kCoordLimit, w3d::kCoordLimit);
        return static_cast<i64>(std::llround(clamped * static_cast<double>(scale)));
    };
    out.x = fixed(in.x, w3d::kSubPixel);
    out.y = fixed(in.y, w3d::kSubPixel);
    out.u = fixed(in.u, w3d::kSubTexel);
    out.v = fixed(in.v, w3d::kSubTexel);
    out.q[0] = w3d::quantise(in.color.r);
    out.q[1] = w3d::quantise(in.color.g);
    out.q[2] = w3d::quantise(in.color.b);
    out.q[3] = w3d::quantise(in.color.a);
    return true;
}

// Floor and ceiling of n / d for d > 0.
i64 floor_div(i128 n, i128 d) {
    constexpr i128 kNarrow = i128{1} << 62;
    if (n > -kNarrow && n < kNarrow && d < kNarrow) {  // the usual case: 64-bit division is much cheaper
        const i64 n64 = static_cast<i64>(n);
        const i64 d64 = static_cast<i64>(d);
        const i64 q = n64 / d64;
        return (n64 % d64 != 0 && n64 < 0) ? q - 1 : q;
    }
    i128 q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return static_cast<i64>(q);
}
i64 ceil_div(i64 n, i64 d) { return -floor_div(-static_cast<i128>(n), d); }

// First pixel whose centre is at or after the snapped coordinate c.
i64 first_centre_at_or_after(i64 c) { return ceil_div(c - w3d::kSubPixel / 2, w3d::kSubPixel); }
i64 centre(i64 pixel) { return pixel * w3d::kSubPixel + w3d::kSubPixel / 2; }

struct DrawState {
    BitMap* bitmap;
    LONG yoffset;
    W3D_Texture* texture;  // null: texture mapping off; rows are converted as they are sampled
    bool blend;
    ULONG src, dst;
    bool gouraud;
};

std::uint32_t* pixel_at(const DrawState& st, int x, int y) {
    return st.bitmap->pixels + static_cast<std::size_t>(y + st.yoffset) * st.bitmap->width + x;
}

std::uint32_t factor(ULONG f, std::uint32_t s, std::uint32_t d, std::uint32_t sa) {
    switch (f) {
        case W3D_ZERO: return 0;
        case W3D_SRC_COLOR: return s;
        case W3D_DST_COLOR: return d;
        case W3D_ONE_MINUS_SRC_COLOR: return 255 - s;
        case W3D_ONE_MINUS_DST_COLOR: return 255 - d;
        case W3D_SRC_ALPHA: return sa;
        case W3D_ONE_MINUS_SRC_ALPHA: return 255 - sa;
        case W3D_ONE_MINUS_DST_ALPHA: return 0;  // the target is opaque
        default: return 255;                     // W3D_ONE, W3D_DST_ALPHA
    }
}

// One fragment of the general path.
void shade_pixel(std::uint32_t* target, std::uint32_t texel, const int q[4], const DrawState& st) {
    const std::uint32_t ta = texel >> 24;
    if (ta == 0) return;  // alpha-0 texel: the target stays
    std::uint32_t s[3] = {w3d::modulate((texel >> 16) & 0xFF, q[0]), w3d::modulate((texel >> 8) & 0xFF, q[1]),
                          w3d::modulate(texel & 0xFF, q[2])};
    if (st.blend) {
        const std::uint32_t sa = w3d::modulate(ta, q[3]);
        const std::uint32_t old = *target;
        const std::uint32_t d[3] = {(old >> 16) & 0xFF, (old >> 8) & 0xFF, old & 0xFF};
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t sum = s[c] * factor(st.src, s[c], d[c], sa) + d[c] * factor(st.dst, s[c], d[c], sa);
            s[c] = std::min<std::uint32_t>(255, w3d::div255_exact(sum));
        }
    }
    *target = (s[0] << 16) | (s[1] << 8) | s[2];
}

std::uint32_t fetch(W3D_Texture* texture, i64 tu, i64 tv) {
    if (!texture) return 0xFFFFFFFFu;  // untextured: the vertex colour over white
    const int x = static_cast<int>(tu & (texture->width - 1));
    const int y = static_cast<int>(tv & (texture->height - 1));
    const W3D_TexRow& row = w3d::ready_row(*texture, y);
    if (row.first > row.last) return 0;  // a row of transparent texels stores none
    return texture->texels[static_cast<std::size_t>(y) * texture->width + x];
}

// E(a, b, p): twice the signed area of a, b, p; positive inside a triangle
// whose E(p0, p1, p2) is positive.
i64 edge(const Vert& a, const Vert& b, i64 px, i64 py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// A centre exactly on an edge belongs to the triangle when the edge is a top
// edge (horizontal, interior below) or a left edge: of two triangles sharing
// the edge exactly one draws the pixel, and a rectangle covers x0 <= cx < x1.
bool top_left(const Vert& a, const Vert& b) {
    const i64 dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x > a.x);
}

void draw_triangle(const DrawState& st, const Clip& clip, Vert p0, Vert p1, Vert p2, const int flat_q[4]) {
    i64 area = edge(p0, p1, p2.x, p2.y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p1, p2);
        area = -area;
    }
    const i64 min_x = std::min({p0.x, p1.x, p2.x});
    const i64 max_x = std::max({p0.x, p1.x, p2.x});
    const i64 min_y = std::min({p0.y, p1.y, p2.y});
    const i64 max_y = std::max({p0.y, p1.y, p2.y});
    const int x_lo = static_cast<int>(std::max<i64>(clip.x0, first_centre_at_or_after(min_x)));
    const int x_hi = static_cast<int>(std::min<i64>(clip.x1, first_centre_at_or_after(max_x + 1)));
    const int y_lo = static_cast<int>(std::max<i64>(clip.y0, first_centre_at_or_after(min_y)));
    const int y_hi = static_cast<int>(std::min<i64>(clip.y1, first_centre_at_or_after(max_y + 1)));
    if (x_lo >= x_hi || y_lo >= y_hi) return;

    const i64 bias0 = top_left(p1, p2) ? 0 : 1;
    const i64 bias1 = top_left(p2, p0) ? 0 : 1;
    const i64 bias2 = top_left(p0, p1) ? 0 : 1;
    const i128 tex_den = static_cast<i128>(area) * w3d::kSubTexel;
    for (int py = y_lo; py < y_hi; ++py) {
        const i64 cy = centre(py);
        for (int px = x_lo; px < x_hi; ++px) {
            const i64 cx = centre(px);
            const i64 w0 = edge(p1, p2, cx, cy);
            const i64 w1 = edge(p2, p0, cx, cy);
            const i64 w2 = edge(p0, p1, cx, cy);
            if (w0 < bias0 || w1 < bias1 || w2 < bias2) continue;
            i64 tu = 0;
            i64 tv = 0;
            if (st.texture) {
                tu = floor_div(static_cast<i128>(w0) * p0.u + static_cast<i128>(w1) * p1.u + static_cast<i128>(w2) * p2.u,
                               tex_den);
                tv = floor_div(static_cast<i128>(w0) * p0.v + static_cast<i128>(w1) * p1.v + static_cast<i128>(w2) * p2.v,
                               tex_den);
            }
            int q[4];
            for (int c = 0; c < 4; ++c) {
                if (!st.gouraud) {
                    q[c] = flat_q[c];
                    continue;
                }
                // Rounded to nearest, halves up; equal vertex colours give exactly that colour.
                const i128 sum = static_cast<i128>(w0) * p0.q[c] + static_cast<i128>(w1) * p1.q[c] +
                                 static_cast<i128>(w2) * p2.q[c];
                q[c] = static_cast<int>(floor_div(2 * sum + area, 2 * static_cast<i128>(area)));
            }
            shade_pixel(pixel_at(st, px, py), fetch(st.texture, tu, tv), q, st);
        }
    }
}

// The rectangle path: corners top-left, top-right, bottom-left, bottom-right
// with x0 < x1 and y0 < y1, u following x and v following y only, one colour,
// a texture, and replace or source-alpha blending. Returns false when the
// strip is not such a rectangle.
bool draw_rectangle(W3D_Context* context, const DrawState& st, const Clip& clip, const Vert v[4]) {
    if (!st.texture) return false;
    if (st.blend && !(st.src == W3D_SRC_ALPHA && st.dst == W3D_ONE_MINUS_SRC_ALPHA)) return false;
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[2].x || v[1].x != v[3].x) return false;
    if (v[0].x >= v[1].x || v[0].y >= v[2].y) return false;
    if (v[0].u != v[2].u || v[1].u != v[3].u || v[0].v != v[1].v || v[2].v != v[3].v) return false;
    for (int k = 1; k < 4; ++k) {
        if (!std::equal(v[0].q, v[0].q + 4, v[k].q)) return false;
    }
    ++w3d::fast_path_draws;

    W3D_Texture* texture = st.texture;
    const i64 xa = v[0].x, xb = v[1].x, ya = v[0].y, yb = v[2].y;
    const int x_lo = static_cast<int>(std::max<i64>(clip.x0, first_centre_at_or_after(xa)));
    const int x_hi = static_cast<int>(std::min<i64>(clip.x1, first_centre_at_or_after(xb)));
    const int y_lo = static_cast<int>(std::max<i64>(clip.y0, first_centre_at_or_after(ya)));
    const int y_hi = static_cast<int>(std::min<i64>(clip.y1, first_centre_at_or_after(yb)));
    if (x_lo >= x_hi || y_lo >= y_hi) return true;

    const std::uint32_t alpha = w3d::modulate(255, v[0].q[3]);
    if (st.blend && alpha == 0) return true;  // fully faded out: the target stays
    w3d::SpanShade shade{static_cast<std::uint16_t>(v[0].q[0]), static_cast<std::uint16_t>(v[0].q[1]),
                         static_cast<std::uint16_t>(v[0].q[2]), static_cast<std::uint16_t>(alpha),
                         st.blend && alpha < 255, false};

    // Texel column of every drawn column, as the triangle path computes it.
    const int n = x_hi - x_lo;
    auto& columns = context->column_map;
    if (columns.size() < static_cast<std::size_t>(n)) columns.resize(n);
    const i64 dx = xb - xa;
    const i64 du = v[1].u - v[0].u;
    // The fraction's numerator grows by the same step from column to
    // column, so its floor is carried along as quotient and remainder: one
    // 128-bit division per quad instead of one per column (which the
    // browser build pays for in calls, having no 128-bit arithmetic).
    const i64 u_den = dx * w3d::kSubTexel;
    const i128 num0 = static_cast<i128>(v[0].u) * dx + static_cast<i128>(centre(x_lo) - xa) * du;
    i64 quotient = floor_div(num0, u_den);
    i64 remainder = static_cast<i64>(num0 - static_cast<i128>(quotient) * u_den);  // 0 <= remainder < u_den
    const i64 step = w3d::kSubPixel * du;
    const i64 step_quotient = floor_div(step, u_den);
    const i64 step_remainder = step - step_quotient * u_den;
    bool contiguous = true;
    for (int i = 0; i < n; ++i) {
        columns[i] = static_cast<std::int32_t>(quotient & (texture->width - 1));
        if (i > 0 && columns[i] != columns[i - 1] + 1) contiguous = false;
        quotient += step_quotient;
        remainder += step_remainder;
        if (remainder >= u_den) {
            remainder -= u_den;
            ++quotient;
        }
    }
    auto& gathered = context->gathered;
    if (!contiguous && gathered.size() < static_cast<std::size_t>(n)) gathered.resize(n);

    const i64 dy = yb - ya;
    const i64 dv = v[2].v - v[0].v;
    const i128 v_den = static_cast<i128>(dy) * w3d::kSubTexel;
    for (int py = y_lo; py < y_hi; ++py) {
        const i128 num = static_cast<i128>(v[0].v) * dy + static_cast<i128>(centre(py) - ya) * dv;
        const int row = static_cast<int>(floor_div(num, v_den) & (texture->height - 1));
        const W3D_TexRow& info = w3d::ready_row(*texture, row);
        const int first = info.first;
        const int last = info.last;
        if (first > last) continue;  // nothing but transparent texels
        shade.keyed = info.keyed;
        const std::uint32_t* texels = texture->texels.get() + static_cast<std::size_t>(row) * texture->width;
        std::uint32_t* target = pixel_at(st, x_lo, py);
        if (contiguous) {
            const int c0 = columns[0];
            const int lo = std::max(0, first - c0);
            const int hi = std::min(n, last - c0 + 1);
            if (lo < hi) w3d::shade_span(target + lo, texels + c0 + lo, hi - lo, shade);
        } else {
            for (int i = 0; i < n; ++i) gathered[i] = texels[columns[i]];
            w3d::shade_span(target, gathered.data(), n, shade);
        }
    }
    return true;
}

}  // namespace

ULONG W3D_DrawTriStrip(W3D_Context* context, W3D_Triangles* triangles) {
    if (!context || !triangles || !triangles->v || triangles->vertexcount < 3) return W3D_ILLEGALINPUT;
    const bool textured = (context->states & W3D_TEXMAPPING) != 0;
    if (textured && !triangles->tex) return W3D_ILLEGALINPUT;
    if (textured && !w3d::texel_storage(*triangles->tex)) return W3D_NOMEMORY;
    ++w3d::strips_drawn;

    const Clip clip = clip_of(context);
    if (clip.empty()) return W3D_SUCCESS;
    const DrawState st{context->bitmap,
                       context->yoffset,
                       textured ? triangles->tex : nullptr,
                       (context->states & W3D_BLENDING) != 0,
                       context->blend_src,
                       context->blend_dst,
                       (context->states & W3D_GOURAUD) != 0};

    const int count = triangles->vertexcount;
    Vert quad[4];
    if (count == 4 && w3d::fast_path_enabled) {
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) ok = snap(triangles->v[k], quad[k]);
        if (ok && draw_rectangle(context, st, clip, quad)) return W3D_SUCCESS;
    }
    // Triangle k of the strip is vertices k, k+1, k+2; without Gouraud
    // shading it takes the colour of its last vertex.
    Vert a{}, b{}, c{};
    bool ok_a = snap(triangles->v[0], a);
    bool ok_b = snap(triangles->v[1], b);
    for (int k = 2; k < count; ++k) {
        const bool ok_c = snap(triangles->v[k], c);
        if (ok_a && ok_b && ok_c) draw_triangle(st, clip, a, b, c, c.q);
        a = b;
        ok_a = ok_b;
        b = c;
        ok_b = ok_c;
    }
    return W3D_SUCCESS;
}
