#include "host/sdl/SoftBlit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb {
namespace {

constexpr uint32_t COLOUR = 0x00ffffffu;

// x / 255 rounded down, for x up to 255 * 255, as SDL's generic blitters divide.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xffu; }
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// Lays rows of pixels onto rows of the target with one paint, by the arithmetic SDL's blitter for the
// same copy uses, so that the game's pixels and SDL's agree: its fast blitters for an unscaled picture
// with alpha, or a plain one at an opacity, and its generic one (rounding down by 255) for the rest.
class RowPainter {
public:
    RowPainter(const SoftPaint& paint, bool withAlpha, bool scaled)
        : top(paint.top), sourceAlpha(withAlpha), mr(paint.r), mg(paint.g), mb(paint.b), ma(paint.a) {
        const bool tinted = mr != 255 || mg != 255 || mb != 255;
        switch (paint.mode) {
            case SoftPaint::Mode::None:
                kind = tinted ? Kind::Tint : Kind::Copy;
                break;
            case SoftPaint::Mode::Alpha:
                if (!withAlpha && !tinted && ma == 255) {
                    kind = Kind::Copy;
                } else if (!scaled && withAlpha && !tinted && ma == 255) {
                    kind = Kind::PictureAlpha;
                } else if (!scaled && !withAlpha && !tinted) {
                    kind = Kind::PlainAlpha;
                } else {
                    kind = Kind::Blend;
                }
                break;
            case SoftPaint::Mode::Add:
                kind = Kind::Add;
                break;
        }
        nothing = paint.mode != SoftPaint::Mode::None && ma == 0;
    }

    bool DrawsNothing() const { return nothing; }

    void Paint(const uint32_t* s, uint32_t* d, int n) const {
        switch (kind) {
            case Kind::Copy:
                for (int i = 0; i < n; ++i) d[i] = (s[i] & COLOUR) | top;
                return;
            case Kind::Tint:
                TintRow(s, d, n);
                return;
            case Kind::PictureAlpha:
                PictureAlpha(s, d, n);
                return;
            case Kind::PlainAlpha:
                PlainAlpha(s, d, n);
                return;
            case Kind::Blend:
            case Kind::Add:
                Generic(s, d, n);
                return;
        }
    }

private:
    enum class Kind : uint8_t { Copy, Tint, PictureAlpha, PlainAlpha, Blend, Add };
    Kind kind = Kind::Copy;
    bool nothing = false;
    uint32_t top;
    bool sourceAlpha;
    uint32_t mr, mg, mb, ma;

    uint32_t Tint(uint32_t p) const { return Pack(Div255(Channel(p, 16) * mr), Div255(Channel(p, 8) * mg), Div255(Channel(p, 0) * mb)); }

    // A picture with alpha, unscaled and untinted: each term rounded down by 256; clear and opaque
    // pixels as they are.
    static uint32_t PictureAlphaOne(uint32_t s, uint32_t d) {
        const uint32_t a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s;
        const auto mix = [&](int shift) { return ((Channel(s, shift) * a) >> 8) + ((Channel(d, shift) * (255 - a)) >> 8); };
        return Pack(mix(16), mix(8), mix(0));
    }
    // A picture without alpha at an opacity: the difference scaled by it, rounded down by 256.
    uint32_t PlainAlphaOne(uint32_t s, uint32_t d) const {
        const auto mix = [&](int shift) {
            const int sc = static_cast<int>(Channel(s, shift)), dc = static_cast<int>(Channel(d, shift));
            return static_cast<uint32_t>(dc + ((sc - dc) * static_cast<int>(ma) >> 8));
        };
        return Pack(mix(16), mix(8), mix(0));
    }
    uint32_t GenericOne(uint32_t s, uint32_t d) const {
        uint32_t a = sourceAlpha ? s >> 24 : 255;
        if (ma != 255) a = Div255(a * ma);
        const uint32_t m[3] = {mr, mg, mb};
        uint32_t out = 0;
        for (int k = 0; k < 3; ++k) {
            const int shift = 16 - 8 * k;
            uint32_t c = Channel(s, shift);
            if (m[k] != 255) c = Div255(c * m[k]);
            c = Div255(c * a);
            const uint32_t dc = Channel(d, shift);
            const uint32_t v = kind == Kind::Add ? std::min<uint32_t>(255, c + dc) : c + Div255((255 - a) * dc);
            out |= v << shift;
        }
        return out;
    }

#if defined(__SSE2__)
    static __m128i Div255x(__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    }
    // Each pixel's alpha in its four 16-bit lanes.
    static __m128i Alphas(__m128i lanes) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff); }
    static __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    void Store(uint32_t* p, __m128i v) const {
        const __m128i out = _mm_or_si128(_mm_and_si128(v, _mm_set1_epi32(static_cast<int>(COLOUR))), _mm_set1_epi32(static_cast<int>(top)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
#endif

    void TintRow(const uint32_t* s, uint32_t* d, int n) const {
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i tint = _mm_set_epi16(255, static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb), 255,
                                           static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = Load(s + i);
            const __m128i lo = Div255x(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), tint));
            const __m128i hi = Div255x(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), tint));
            Store(d + i, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) d[i] = Tint(s[i]) | top;
    }

    void PictureAlpha(const uint32_t* s, uint32_t* d, int n) const {
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
        const __m128i full = _mm_set1_epi16(255);
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = Load(s + i);
            const __m128i alpha = _mm_and_si128(sv, alphaMask);
            const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphaMask);
            if (_mm_movemask_epi8(clear) == 0xffff) continue;
            if (_mm_movemask_epi8(opaque) == 0xffff) {
                Store(d + i, sv);
                continue;
            }
            const __m128i dv = Load(d + i);
            const __m128i sl = _mm_unpacklo_epi8(sv, zero), sh = _mm_unpackhi_epi8(sv, zero);
            const __m128i dl = _mm_unpacklo_epi8(dv, zero), dh = _mm_unpackhi_epi8(dv, zero);
            const __m128i al = Alphas(sl), ah = Alphas(sh);
            const __m128i ol = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sl, al), 8), _mm_srli_epi16(_mm_mullo_epi16(dl, _mm_sub_epi16(full, al)), 8));
            const __m128i oh = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, ah), 8), _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_sub_epi16(full, ah)), 8));
            __m128i out = _mm_packus_epi16(ol, oh);
            // Clear pixels keep the target's, opaque ones take the picture's.
            out = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, out));
            out = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, out));
            Store(d + i, out);
        }
#endif
        for (; i < n; ++i) d[i] = (PictureAlphaOne(s[i], d[i]) & COLOUR) | top;
    }

    void PlainAlpha(const uint32_t* s, uint32_t* d, int n) const {
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i alpha = _mm_set1_epi16(static_cast<short>(ma));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = Load(s + i), dv = Load(d + i);
            const __m128i dl = _mm_unpacklo_epi8(dv, zero), dh = _mm_unpackhi_epi8(dv, zero);
            // The difference times the opacity, shifted down: its low byte added to the target's.
            const __m128i ml = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(sv, zero), dl), alpha), 8);
            const __m128i mh = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(sv, zero), dh), alpha), 8);
            const __m128i lo = _mm_and_si128(_mm_add_epi8(ml, dl), _mm_set1_epi16(0xff));
            const __m128i hi = _mm_and_si128(_mm_add_epi8(mh, dh), _mm_set1_epi16(0xff));
            Store(d + i, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) d[i] = PlainAlphaOne(s[i], d[i]) | top;
    }

    void Generic(const uint32_t* s, uint32_t* d, int n) const {
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(255);
        const __m128i tint = _mm_set_epi16(255, static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb), 255,
                                           static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
        const __m128i constant = _mm_set1_epi16(static_cast<short>(ma));
        const __m128i opacity = _mm_set1_epi16(static_cast<short>(ma));
        const bool tinted = mr != 255 || mg != 255 || mb != 255;
        const bool add = kind == Kind::Add;
        const auto half = [&](__m128i sv, __m128i dv) {
            __m128i c = sv;
            if (tinted) c = Div255x(_mm_mullo_epi16(c, tint));
            __m128i a = constant;
            if (sourceAlpha) {
                a = Alphas(sv);
                if (ma != 255) a = Div255x(_mm_mullo_epi16(a, opacity));
            }
            c = Div255x(_mm_mullo_epi16(c, a));
            if (add) return _mm_adds_epu16(c, dv);  // saturated when packed
            return _mm_add_epi16(c, Div255x(_mm_mullo_epi16(_mm_sub_epi16(full, a), dv)));
        };
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = Load(s + i);
            // Four clear pixels leave the target as it is (a picture's empty corners).
            if (sourceAlpha && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaMask), zero)) == 0xffff) continue;
            const __m128i dv = Load(d + i);
            const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
            const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
            Store(d + i, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) d[i] = GenericOne(s[i], d[i]) | top;
    }
};

PixelRect Inside(const PixelRect& rect, const PixelRect& clip, const SoftImage& dst) {
    return Intersect(Intersect(rect, clip), PixelRect{0, 0, dst.w, dst.h});
}

// The nearest texel as SDL picks it when `length` texels are stretched over `span` pixels: a step in
// 16.16 fixed point, from half a step in.
uint64_t Step(int length, int span) { return (static_cast<uint64_t>(length) << 16) / static_cast<uint64_t>(span); }
uint64_t At(uint64_t step, int pixel) { return step / 2 + static_cast<uint64_t>(pixel) * step; }
int Texel(uint64_t at, int first, int length) { return first + static_cast<int>(std::min<int64_t>(static_cast<int64_t>(at >> 16), length - 1)); }

}  // namespace

void SoftCopy(const SoftSource& src, const PixelRect& from, const SoftImage& dst, const PixelRect& to,
              const PixelRect& clip, const SoftPaint& paint) {
    if (from.Empty() || to.Empty() || !src.pixels || !dst.pixels) return;
    if (from.x < 0 || from.y < 0 || from.x + from.w > src.w || from.y + from.h > src.h) return;
    const PixelRect area = Inside(to, clip, dst);
    if (area.Empty()) return;
    const RowPainter painter(paint, src.alpha, from.w != to.w || from.h != to.h);
    if (painter.DrawsNothing()) return;
    if (from.w == to.w && from.h == to.h) {
        for (int y = area.y; y < area.y + area.h; ++y) {
            const uint32_t* s = src.pixels + static_cast<ptrdiff_t>(from.y + y - to.y) * src.pitch + (from.x + area.x - to.x);
            painter.Paint(s, dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch + area.x, area.w);
        }
        return;
    }
    // The nearest texel in 16.16 fixed point, from half a step in, over the whole of `to`.
    const uint64_t stepX = Step(from.w, to.w), stepY = Step(from.h, to.h);
    thread_local std::vector<uint32_t> columns, row;
    columns.resize(static_cast<size_t>(area.w));
    row.resize(static_cast<size_t>(area.w));
    for (int x = 0; x < area.w; ++x) {
        columns[static_cast<size_t>(x)] = static_cast<uint32_t>(Texel(At(stepX, area.x - to.x + x), from.x, from.w));
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int sy = Texel(At(stepY, y - to.y), from.y, from.h);
        const uint32_t* s = src.pixels + static_cast<ptrdiff_t>(sy) * src.pitch;
        for (size_t x = 0; x < columns.size(); ++x) row[x] = s[columns[x]];
        painter.Paint(row.data(), dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch + area.x, area.w);
    }
}

namespace {

// A strip ready to be drawn: where it lands, cut, and the picture's column for each of its pixels.
struct PreparedStrip {
    const SoftStrip* strip = nullptr;
    PixelRect area;
    uint64_t stepY = 0;
    size_t columns = 0;  // the first of its columns in the shared list
    // The row of the picture reached; for a strip of one texel's width (a wall's column), the shaded
    // pixel of the last row drawn.
    uint64_t at = 0;
    int lastSy = -1;
    uint32_t lastPixel = 0;
};

inline uint32_t Shade(uint32_t px, const SoftStrip& strip, uint32_t top) {
    if (strip.r == 255 && strip.g == 255 && strip.b == 255) return (px & COLOUR) | top;
    return Pack(Div255(Channel(px, 16) * strip.r), Div255(Channel(px, 8) * strip.g), Div255(Channel(px, 0) * strip.b)) | top;
}

// Draws the rows [y0, y1) of a strip one texel wide, going on from the rows drawn before.
inline void DrawColumnRows(PreparedStrip& p, const SoftImage& dst, uint32_t top, int y0, int y1) {
    const SoftStrip& strip = *p.strip;
    uint32_t* d = dst.pixels + static_cast<ptrdiff_t>(y0) * dst.pitch + p.area.x;
    const int w = p.area.w;
    for (int y = y0; y < y1; ++y, p.at += p.stepY, d += dst.pitch) {
        const int sy = Texel(p.at, strip.from.y, strip.from.h);
        if (sy != p.lastSy) {
            p.lastPixel = Shade(strip.src.pixels[static_cast<ptrdiff_t>(sy) * strip.src.pitch + strip.from.x], strip, top);
            p.lastSy = sy;
        }
        for (int x = 0; x < w; ++x) d[x] = p.lastPixel;
    }
}

// Draws the rows [y0, y1) of a strip, going on from the rows drawn before.
void DrawStripRows(PreparedStrip& p, const uint32_t* columns, const SoftImage& dst, uint32_t top, int y0, int y1) {
    const SoftStrip& strip = *p.strip;
    const PixelRect& area = p.area;
    const bool shaded = strip.r != 255 || strip.g != 255 || strip.b != 255;
    SoftPaint shade;
    shade.mode = SoftPaint::Mode::None;
    shade.r = strip.r;
    shade.g = strip.g;
    shade.b = strip.b;
    shade.top = top;
    const RowPainter painter(shade, false, true);
    constexpr int NARROW = 8;
    uint32_t* d = dst.pixels + static_cast<ptrdiff_t>(y0) * dst.pitch + area.x;
    // A strip stretched along shows each row of texels over several rows: each is shaded once.
    int lastSy = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = y0; y < y1; ++y, p.at += p.stepY, d += dst.pitch) {
        const int sy = Texel(p.at, strip.from.y, strip.from.h);
        const uint32_t* s = strip.src.pixels + static_cast<ptrdiff_t>(sy) * strip.src.pitch;
        if (sy == lastSy) {
            std::memcpy(d, lastRow, static_cast<size_t>(area.w) * sizeof(uint32_t));
        } else if (!shaded || area.w <= NARROW) {
            for (int x = 0; x < area.w; ++x) d[x] = Shade(s[columns[x]], strip, top);
        } else {
            // A long strip: its texels gathered into the row, then shaded four at a time.
            for (int x = 0; x < area.w; ++x) d[x] = s[columns[x]];
            painter.Paint(d, d, area.w);
        }
        lastSy = sy;
        lastRow = d;
    }
}

}  // namespace

void SoftCopyStrips(const SoftStrip* strips, size_t count, const SoftImage& dst, const PixelRect& clip, uint32_t top) {
    if (!dst.pixels) return;
    thread_local std::vector<PreparedStrip> prepared;
    thread_local std::vector<uint32_t> columns;
    prepared.clear();
    columns.clear();
    int minY = dst.h, maxY = 0;
    for (size_t k = 0; k < count; ++k) {
        const SoftStrip& strip = strips[k];
        const PixelRect& from = strip.from;
        const PixelRect& to = strip.to;
        if (from.Empty() || to.Empty() || !strip.src.pixels) continue;
        if (from.x < 0 || from.y < 0 || from.x + from.w > strip.src.w || from.y + from.h > strip.src.h) continue;
        const PixelRect area = Inside(to, clip, dst);
        if (area.Empty()) continue;
        PreparedStrip p{&strip, area, Step(from.h, to.h), columns.size()};
        p.at = At(p.stepY, area.y - to.y);
        const uint64_t stepX = Step(from.w, to.w);
        for (int x = 0; x < area.w; ++x) columns.push_back(static_cast<uint32_t>(Texel(At(stepX, area.x - to.x + x), from.x, from.w)));
        prepared.push_back(p);
        minY = std::min(minY, area.y);
        maxY = std::max(maxY, area.y + area.h);
    }
    // Band by band of rows, every strip in its turn: a wall's hundreds of narrow columns then write
    // rows of the target that are still in the cache, not a cache line a pixel down each column.
    constexpr int BAND = 16;
    for (int band = minY; band < maxY; band += BAND) {
        const int bandEnd = std::min(band + BAND, maxY);
        for (PreparedStrip& p : prepared) {
            const int y0 = std::max(p.area.y, band), y1 = std::min(p.area.y + p.area.h, bandEnd);
            if (y0 >= y1) continue;
            if (p.strip->from.w == 1) {
                DrawColumnRows(p, dst, top, y0, y1);
            } else {
                DrawStripRows(p, columns.data() + p.columns, dst, top, y0, y1);
            }
        }
    }
}

void SoftFill(const SoftImage& dst, const PixelRect& rect, const PixelRect& clip, const SoftPaint& paint, bool asPicture) {
    if (!dst.pixels) return;
    const PixelRect area = Inside(rect, clip, dst);
    if (area.Empty()) return;
    const uint32_t colour = static_cast<uint32_t>(paint.r) << 16 | static_cast<uint32_t>(paint.g) << 8 | paint.b;
    if (paint.mode == SoftPaint::Mode::None || (paint.mode == SoftPaint::Mode::Alpha && paint.a == 255)) {
        for (int y = area.y; y < area.y + area.h; ++y) {
            uint32_t* d = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch + area.x;
            std::fill(d, d + area.w, colour | paint.top);
        }
        return;
    }
    // A row of the colour, opaque, laid down at the paint's opacity.
    thread_local std::vector<uint32_t> row;
    row.assign(static_cast<size_t>(area.w), colour);
    SoftPaint plain = paint;
    plain.r = plain.g = plain.b = 255;
    const RowPainter painter(plain, false, !asPicture);
    if (painter.DrawsNothing()) return;
    for (int y = area.y; y < area.y + area.h; ++y) painter.Paint(row.data(), dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch + area.x, area.w);
}

}  // namespace qb
