#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    int64_t Area() const { return Empty() ? 0 : static_cast<int64_t>(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both (an empty one holds nothing).
PixelRect Union(const PixelRect& a, const PixelRect& b);

// One drawing call of a frame as two frames are compared: a hash of everything that decides its
// pixels (what it draws, where, in which colour and blending, under which clip) and the pixels it can
// touch.
struct DrawnCall {
    uint64_t hash = 0;
    PixelRect bounds;
};

// Where a frame's pixels can differ from the frame before.
struct FrameDamage {
    bool whole = false;            // draw everything again
    std::vector<PixelRect> rects;  // otherwise these, which may overlap; none when nothing changed
};

struct DamageLimits {
    // Above this share of the canvas the whole canvas is drawn again (clipping many calls costs more
    // than it saves).
    double wholeShare = 0.8;
    // At most this many separate rectangles; more are joined, two at a time.
    size_t maxRects = 6;
};

// Compares the calls of two frames. A call found in both frames (the same hash, the same occurrence of
// that hash) draws the same pixels in both, so the pixels only calls of one frame touch are what
// changed — provided the calls found in both come in the same order: of those, the longest run that
// keeps its order counts as found, and the others (drawn above or below another now) as changed where
// they were and where they are.
FrameDamage CompareFrames(const std::vector<DrawnCall>& before, const std::vector<DrawnCall>& now,
                          const PixelRect& canvas, const DamageLimits& limits = {});

// Hashing of a call's parts (64 bits: words multiplied and folded in, FNV-1a for the last bytes).
class CallHash {
public:
    void Bytes(const void* data, size_t size);
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    uint64_t Get() const { return h; }

private:
    uint64_t h = 14695981039346656037ull;
};

}  // namespace qb
