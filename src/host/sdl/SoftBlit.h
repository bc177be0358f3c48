#pragma once

#include <cstdint>

#include "host/sdl/FrameDamage.h"

namespace qb {

// Blending of 32-bit pixels for the software renderer's window, done by the game itself where SDL's
// own blitters are slow (a faded or tinted picture, a picture with alpha at a few nanoseconds a pixel),
// with the same arithmetic as the SDL blitter it stands in for, so that either gives the same pixels.
// Every pixel keeps its colour in its low three bytes, 0x..RRGGBB: SDL's ARGB8888 (straight alpha in
// the top byte) and RGB888 (the top byte unused).

// Pixels in memory: `pitch` is the number of pixels from one row to the next.
struct SoftImage {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
};
struct SoftSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
    bool alpha = false;  // the top byte is the pixel's opacity; otherwise every pixel is opaque
};

// How a picture is laid down, as SDL's blend modes with a colour and an opacity modulated in: `None`
// replaces the pixels, `Alpha` blends by the opacity, `Add` adds the colours weighted by it.
struct SoftPaint {
    enum class Mode : uint8_t { None, Alpha, Add };
    Mode mode = Mode::Alpha;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // What the top byte of a written pixel becomes (0 for RGB888, 0xff000000 for an opaque ARGB8888).
    uint32_t top = 0;
};

// Copies the part `from` of `src` onto `to` of `dst`, cut to `clip` and to `dst`. Where the two sizes
// differ each pixel takes its nearest texel, chosen as SDL chooses it for a copy that is not cut (so a
// copy cut into pieces gives the same pixels as the whole). `from` must lie inside `src`.
void SoftCopy(const SoftSource& src, const PixelRect& from, const SoftImage& dst, const PixelRect& to,
              const PixelRect& clip, const SoftPaint& paint);

// One stretched part of a picture for SoftCopyStrips, in a shade (each colour multiplied by r, g, b
// over 255, rounded down).
struct SoftStrip {
    SoftSource src;
    PixelRect from, to;
    uint8_t r = 255, g = 255, b = 255;
};

// Copies each strip, shaded and unblended, onto `dst`, cut to `clip` and to `dst`, sampled as SoftCopy
// samples: a corridor's stone, hundreds of narrow or flat stretched copies a frame, without the cost
// of a copy's set-up for each.
void SoftCopyStrips(const SoftStrip* strips, size_t count, const SoftImage& dst, const PixelRect& clip, uint32_t top);

// Fills `rect` of `dst` with the paint's colour at its opacity, cut to `clip` and to `dst`: as SDL
// fills a rectangle, or (`asPicture`) as it blends a picture of that one colour copied at that opacity,
// which it rounds otherwise.
void SoftFill(const SoftImage& dst, const PixelRect& rect, const PixelRect& clip, const SoftPaint& paint,
              bool asPicture = false);

}  // namespace qb
