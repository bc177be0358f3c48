// The game's own blending against SDL's blitters: for each kind of copy the renderer makes onto the
// window, the same source laid onto the same target by SDL_BlitSurface / SDL_BlitScaled and by SoftCopy
// gives the same pixels.
#include "host/sdl/SoftBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace qb {
namespace {

struct SurfaceDeleter {
    // The surface owns its pixels. The views made by ImageOf and SourceOf only point into them, so
    // a surface must outlive its views.
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface of random pixels; with alpha, a third of them clear or opaque (as in a drawn picture).
Surface RandomSurface(int w, int h, Uint32 format, std::mt19937& random) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    auto* p = static_cast<uint32_t*>(s->pixels);
    // Walks the pixels as one run, which holds because a 32-bit surface has rows of exactly w * 4
    // bytes with no padding.
    for (int i = 0; i < w * h; ++i) {
        uint32_t v = static_cast<uint32_t>(random());
        const uint32_t pick = static_cast<uint32_t>(random()) % 6;
        // Two picks in six touch the top byte: 0 makes the pixel clear, 1 makes it opaque. In an
        // RGB888 surface that byte is unused, so the colours stay as drawn.
        if (pick == 0) v &= 0x00ffffffu;
        if (pick == 1) v |= 0xff000000u;
        p[i] = v;
    }
    return s;
}

Surface Copy(SDL_Surface* s) { return Surface(SDL_DuplicateSurface(s)); }

// SDL gives the pitch in bytes, while the soft images count it in 32-bit pixels, hence the
// division by 4.
SoftImage ImageOf(SDL_Surface* s) { return {static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h}; }
SoftSource SourceOf(SDL_Surface* s) {
    // The last value tells whether the top byte is alpha. It is true for ARGB8888 only, so the
    // random top bytes of an RGB888 source are not taken for opacity.
    return {static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h, s->format->format == SDL_PIXELFORMAT_ARGB8888};
}

// The largest difference of a colour channel between two RGB888 surfaces.
int Worst(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    const auto* pa = static_cast<const uint32_t*>(a->pixels);
    const auto* pb = static_cast<const uint32_t*>(b->pixels);
    for (int i = 0; i < a->w * a->h; ++i) {
        // Shifts 0, 8 and 16 cover the three colour channels; the unused top byte is left out, as
        // it may differ without being seen. Both values become int before the subtraction, so a
        // negative difference does not wrap around.
        for (int shift = 0; shift < 24; shift += 8) {
            worst = std::max(worst, std::abs(static_cast<int>((pa[i] >> shift) & 0xff) - static_cast<int>((pb[i] >> shift) & 0xff)));
        }
    }
    return worst;
}

// One copy to be made both ways. The rectangle from is in source pixels and to is in target
// pixels; different sizes mean a stretched copy.
struct Case {
    std::string name;
    Uint32 sourceFormat;
    SDL_BlendMode blend;
    SDL_Color paint;
    SDL_Rect from, to;
};

SoftPaint PaintOf(const Case& c) {
    SoftPaint p;
    // Any blend mode other than none and add becomes Alpha, so a new case with another SDL mode
    // would be compared against the wrong blending.
    p.mode = c.blend == SDL_BLENDMODE_NONE ? SoftPaint::Mode::None : c.blend == SDL_BLENDMODE_ADD ? SoftPaint::Mode::Add : SoftPaint::Mode::Alpha;
    p.r = c.paint.r;
    p.g = c.paint.g;
    p.b = c.paint.b;
    p.a = c.paint.a;
    return p;
}

TEST(SoftBlitTest, EachKindOfCopyGivesSdlsPixels) {
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color faded{255, 255, 255, 150};
    const SDL_Color half{255, 255, 255, 128};
    const SDL_Color tinted{255, 200, 90, 255};
    const SDL_Color tintedFaded{120, 220, 255, 77};
    // The two are equal in size, so a copy from part to same is unstretched and takes the plain
    // blit below.
    const SDL_Rect same{3, 2, 37, 29}, part{3, 2, 37, 29};
    const SDL_Rect grown{5, 4, 61, 47}, shrunk{6, 1, 19, 13}, strip{40, 3, 3, 50};
    const std::vector<Case> cases = {
        {"picture with alpha", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, white, part, same},
        {"picture faded", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, faded, part, same},
        {"picture tinted", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, tinted, part, same},
        {"picture tinted and faded", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, tintedFaded, part, same},
        {"picture added", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD, tintedFaded, part, same},
        {"picture copied", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_NONE, white, part, same},
        {"plain picture faded", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, faded, part, same},
        {"plain picture at half", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, half, part, same},
        {"plain picture tinted and faded", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, tintedFaded, part, same},
        {"plain picture tinted", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, tinted, part, same},
        {"plain picture added", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_ADD, faded, part, same},
        {"picture grown", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, white, part, grown},
        {"picture shrunk and tinted", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, tintedFaded, part, shrunk},
        {"picture grown and added", SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD, faded, part, grown},
        {"stone strip stretched", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, white, SDL_Rect{7, 0, 1, 20}, strip},
        {"stone row stretched", SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, white, SDL_Rect{0, 9, 17, 1}, SDL_Rect{1, 20, 70, 2}},
    };
    // SDL's fast blitters round by 256 on machines with MMX, its plain C ones otherwise.
    const int tolerance = SDL_HasMMX() ? 0 : 2;
    // The fixed seed gives the same pixels on each run, so a failure can be repeated. All cases
    // draw from one generator, so adding a case in the middle changes the pixels of those after
    // it.
    std::mt19937 random(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface source = RandomSurface(48, 40, c.sourceFormat, random);
        const Surface ground = RandomSurface(80, 72, SDL_PIXELFORMAT_RGB888, random);
        // Both copies start from the same ground, since blending depends on what is already there.
        const Surface bySdl = Copy(ground.get()), byGame = Copy(ground.get());
        // SDL takes the blend mode, tint and opacity from the source surface, while SoftCopy is
        // handed the same values through PaintOf.
        SDL_SetSurfaceBlendMode(source.get(), c.blend);
        SDL_SetSurfaceColorMod(source.get(), c.paint.r, c.paint.g, c.paint.b);
        SDL_SetSurfaceAlphaMod(source.get(), c.paint.a);
        // SDL writes the clipped rectangle back into the target rectangle, so it gets copies and
        // the case stays as it was for SoftCopy.
        SDL_Rect from = c.from, to = c.to;
        // SDL_BlitSurface ignores the target's width and height, so a change of size needs
        // SDL_BlitScaled.
        if (from.w == to.w && from.h == to.h) {
            ASSERT_EQ(SDL_BlitSurface(source.get(), &from, bySdl.get(), &to), 0);
        } else {
            ASSERT_EQ(SDL_BlitScaled(source.get(), &from, bySdl.get(), &to), 0);
        }
        const PixelRect all{0, 0, 80, 72};
        SoftCopy(SourceOf(source.get()), {c.from.x, c.from.y, c.from.w, c.from.h}, ImageOf(byGame.get()), {c.to.x, c.to.y, c.to.w, c.to.h}, all,
                 PaintOf(c));
        EXPECT_LE(Worst(bySdl.get(), byGame.get()), tolerance);
    }
}

TEST(SoftBlitTest, AFillAtAnOpacityIsBlendedAsAPlainPictureOfItsColour) {
    std::mt19937 random(3);
    for (const Uint8 alpha : {Uint8{1}, Uint8{100}, Uint8{128}, Uint8{254}}) {
        const Surface ground = RandomSurface(45, 30, SDL_PIXELFORMAT_RGB888, random);
        const Surface bySdl = Copy(ground.get()), byGame = Copy(ground.get());
        // SDL has no fill that blends in this way, so the expected picture is a surface of the one
        // colour, copied at the opacity under test.
        const Surface plain(SDL_CreateRGBSurfaceWithFormat(0, 45, 30, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(plain.get(), nullptr, SDL_MapRGB(plain->format, 200, 40, 90));
        SDL_SetSurfaceBlendMode(plain.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(plain.get(), alpha);
        SDL_Rect to{4, 3, 33, 21};
        SDL_Rect from{0, 0, 33, 21};
        ASSERT_EQ(SDL_BlitSurface(plain.get(), &from, bySdl.get(), &to), 0);
        SoftPaint paint;
        paint.r = 200;
        paint.g = 40;
        paint.b = 90;
        paint.a = alpha;
        SoftFill(ImageOf(byGame.get()), {4, 3, 33, 21}, {0, 0, 45, 30}, paint, true);
        EXPECT_LE(Worst(bySdl.get(), byGame.get()), SDL_HasMMX() ? 0 : 2) << "alpha " << int(alpha);
    }
}

TEST(SoftBlitTest, AStretchedCopyCutIntoPiecesIsTheCopyWhole) {
    std::mt19937 random(5);
    const Surface source = RandomSurface(30, 20, SDL_PIXELFORMAT_ARGB8888, random);
    const Surface ground = RandomSurface(120, 90, SDL_PIXELFORMAT_RGB888, random);
    const Surface whole = Copy(ground.get()), pieces = Copy(ground.get());
    SoftPaint paint;
    paint.r = 230;
    paint.a = 180;
    // The source is enlarged about four times, 25 x 17 to 101 x 71, and the target starts 9 pixels
    // left of the surface. The copy therefore has to begin partway into the picture.
    const PixelRect from{2, 1, 25, 17}, to{-9, 7, 101, 71};
    SoftCopy(SourceOf(source.get()), from, ImageOf(whole.get()), to, {0, 0, 120, 90}, paint);
    // The three pieces tile the 120 x 90 surface without overlap: 37 + 83 = 120 across and 41 + 49
    // = 90 down. An overlap would blend twice at this opacity. The source position must be counted
    // from the target's edge, not from the cut's, or the seams would show.
    for (const PixelRect& cut : {PixelRect{0, 0, 37, 90}, PixelRect{37, 0, 83, 41}, PixelRect{37, 41, 83, 49}}) {
        SoftCopy(SourceOf(source.get()), from, ImageOf(pieces.get()), to, cut, paint);
    }
    EXPECT_EQ(Worst(whole.get(), pieces.get()), 0);
    // Outside the target and its clip nothing is touched; a part outside the picture draws nothing.
    const Surface untouched = Copy(ground.get());
    // The part runs to column 40 and row 30 of a 30 x 20 picture. It is dropped whole, not trimmed
    // to what exists.
    SoftCopy(SourceOf(source.get()), {20, 10, 20, 20}, ImageOf(untouched.get()), {0, 0, 50, 50}, {0, 0, 120, 90}, paint);
    // Here the clip is larger than the surface and contains the target, so only the surface's own
    // bounds keep the copy from writing past its pixels.
    SoftCopy(SourceOf(source.get()), from, ImageOf(untouched.get()), {130, 100, 20, 20}, {0, 0, 200, 200}, paint);
    // The target ends at 30 and the clip starts at 60, so they share no pixel.
    SoftCopy(SourceOf(source.get()), from, ImageOf(untouched.get()), {10, 10, 20, 20}, {60, 60, 10, 10}, paint);
    EXPECT_EQ(Worst(ground.get(), untouched.get()), 0);
}

TEST(SoftBlitTest, StripsCopiedTogetherAreEachStripCopiedAloneInItsShade) {
    std::mt19937 random(11);
    const Surface stone = RandomSurface(64, 64, SDL_PIXELFORMAT_RGB888, random);
    const Surface other = RandomSurface(64, 64, SDL_PIXELFORMAT_RGB888, random);
    const Surface ground = RandomSurface(200, 150, SDL_PIXELFORMAT_RGB888, random);
    const Surface together = Copy(ground.get()), alone = Copy(ground.get());
    const std::vector<SoftStrip> strips = {
        {SourceOf(stone.get()), {5, 0, 1, 64}, {10, -20, 3, 190}, 255, 255, 255},    // a wall's column, taller than the target
        {SourceOf(other.get()), {6, 2, 2, 40}, {13, 30, 3, 97}, 180, 150, 120},      // the next, of another picture, shaded
        {SourceOf(stone.get()), {0, 20, 64, 1}, {-15, 120, 230, 2}, 200, 210, 90},  // a floor's row, wider than the target
        {SourceOf(stone.get()), {10, 10, 30, 30}, {60, 40, 30, 30}, 255, 255, 255},  // unstretched
        {SourceOf(stone.get()), {60, 60, 10, 10}, {0, 0, 10, 10}, 255, 255, 255},    // outside the picture: not drawn
    };
    // The clip cuts the first column down to its last pixel column, x = 12, and trims the long
    // floor row at both ends.
    const PixelRect clip{12, 5, 180, 130};
    SoftCopyStrips(strips.data(), strips.size(), ImageOf(together.get()), clip, 0);
    SoftPaint copy;
    copy.mode = SoftPaint::Mode::None;
    // The strips are laid in list order because some overlap: the floor's row at 120..121 crosses
    // both wall columns, and the later strip has to win in both pictures.
    for (const SoftStrip& strip : strips) {
        copy.r = strip.r;
        copy.g = strip.g;
        copy.b = strip.b;
        SoftCopy(strip.src, strip.from, ImageOf(alone.get()), strip.to, clip, copy);
    }
    EXPECT_EQ(Worst(together.get(), alone.get()), 0);
    // Makes sure something was drawn; two untouched copies would also pass the comparison above.
    EXPECT_GT(Worst(together.get(), ground.get()), 0);
}

}  // namespace
}  // namespace qb
