#include "host/sdl/FrameDamage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace qb {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

struct Occurrence {
    uint64_t hash;
    uint32_t index;
    friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

struct OccurrenceHash {
    size_t operator()(const Occurrence& o) const { return static_cast<size_t>(o.hash * 31u + o.index); }
};

// Rectangles whose union is hardly larger than the two (counting their overlap once) become one;
// others stay apart, and what they share is drawn twice. Each rectangle takes in every later one it
// can, growing as it does; passes repeat while anything was joined (a grown rectangle may now join an
// earlier one), which is rarely more than two.
bool Joinable(const PixelRect& a, const PixelRect& b, PixelRect& u) {
    u = Union(a, b);
    const int64_t covered = a.Area() + b.Area() - Intersect(a, b).Area();
    return u.Area() * 4 <= covered * 5;
}

void Merge(std::vector<PixelRect>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size();) {
                PixelRect u;
                if (Joinable(rects[i], rects[j], u)) {
                    rects[i] = u;
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
}

// Joins rectangles two at a time, each time the two whose union adds the fewest pixels, until at most
// `count` are left: a frame with a few changes far apart keeps them apart.
void JoinDownTo(std::vector<PixelRect>& rects, size_t count) {
    while (rects.size() > count) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestGrowth = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t growth = Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects[bestJ] = rects.back();
        rects.pop_back();
    }
}

}  // namespace

constexpr size_t MAX_JOINED = 512;
constexpr size_t MAX_PAIRED = 48;

FrameDamage CompareFrames(const std::vector<DrawnCall>& before, const std::vector<DrawnCall>& now,
                          const PixelRect& canvas, const DamageLimits& limits) {
    FrameDamage damage;
    std::unordered_map<Occurrence, size_t, OccurrenceHash> earlier;
    earlier.reserve(before.size());
    {
        std::unordered_map<uint64_t, uint32_t> seen;
        for (size_t i = 0; i < before.size(); ++i) earlier.emplace(Occurrence{before[i].hash, seen[before[i].hash]++}, i);
    }
    std::vector<bool> kept(before.size(), false);
    std::vector<PixelRect> changed;
    std::unordered_map<uint64_t, uint32_t> seen;
    size_t lastKept = 0;
    bool anyKept = false;
    for (const DrawnCall& call : now) {
        const auto it = earlier.find(Occurrence{call.hash, seen[call.hash]++});
        if (it == earlier.end()) {
            changed.push_back(call.bounds);
            continue;
        }
        // The calls of both frames must keep their order among themselves.
        if (anyKept && it->second <= lastKept) {
            damage.whole = true;
            return damage;
        }
        anyKept = true;
        lastKept = it->second;
        kept[it->second] = true;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) changed.push_back(before[i].bounds);
    }
    for (PixelRect& r : changed) r = Intersect(r, canvas);
    std::erase_if(changed, [](const PixelRect& r) { return r.Empty(); });
    // Joining is quadratic in the rectangles or worse: past a few hundred (a few dozen once joined where
    // they overlap) they become one at once.
    if (changed.size() > MAX_JOINED) {
        PixelRect all;
        for (const PixelRect& r : changed) all = Union(all, r);
        changed = {all};
    }
    Merge(changed);
    if (changed.size() > MAX_PAIRED) {
        PixelRect all;
        for (const PixelRect& r : changed) all = Union(all, r);
        changed = {all};
    }
    if (changed.size() > limits.maxRects) JoinDownTo(changed, limits.maxRects);
    int64_t area = 0;
    for (const PixelRect& r : changed) area += r.Area();
    if (static_cast<double>(area) > limits.wholeShare * static_cast<double>(canvas.Area())) {
        damage.whole = true;
        return damage;
    }
    damage.rects = std::move(changed);
    return damage;
}

void CallHash::Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Eight bytes at a time (a corridor's mesh is thousands), each word mixed in; the rest byte by byte.
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

}  // namespace qb
