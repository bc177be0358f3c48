#include "host/sdl/FrameDamage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Marks the entries of the longest strictly increasing run (not necessarily contiguous) of `values`,
// passing over those equal to `none` (n log n, patience sorting).
std::vector<bool> LongestInOrder(const std::vector<size_t>& values, size_t none) {
    std::vector<size_t> tails;  // tails[k]: the index of the smallest last value of a run of length k+1
    std::vector<size_t> previous(values.size(), none);
    for (size_t j = 0; j < values.size(); ++j) {
        if (values[j] == none) continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[j],
                                         [&](size_t index, size_t value) { return values[index] < value; });
        if (at != tails.begin()) previous[j] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(j);
        } else {
            *at = j;
        }
    }
    std::vector<bool> marked(values.size(), false);
    for (size_t j = tails.empty() ? none : tails.back(); j != none; j = previous[j]) marked[j] = true;
    return marked;
}

}  // namespace

constexpr size_t MAX_JOINED = 512;
constexpr size_t MAX_PAIRED = 48;

FrameDamage CompareFrames(const std::vector<DrawnCall>& before, const std::vector<DrawnCall>& now,
                          const PixelRect& canvas, const DamageLimits& limits) {
    FrameDamage damage;
    // Each call of this frame with the call of the last frame it matches, if any: the k-th call of a
    // hash now matches the k-th call of that hash before. Both lists sorted by hash (then by place)
    // are walked side by side.
    constexpr size_t NONE = SIZE_MAX;
    const auto sorted = [](const std::vector<DrawnCall>& calls) {
        std::vector<std::pair<uint64_t, size_t>> order(calls.size());
        for (size_t i = 0; i < calls.size(); ++i) order[i] = {calls[i].hash, i};
        std::sort(order.begin(), order.end());
        return order;
    };
    const std::vector<std::pair<uint64_t, size_t>> was = sorted(before), is = sorted(now);
    std::vector<size_t> match(now.size(), NONE);
    std::vector<bool> kept(before.size(), false);
    for (size_t a = 0, b = 0; a < was.size() && b < is.size();) {
        if (was[a].first < is[b].first) {
            ++a;
        } else if (is[b].first < was[a].first) {
            ++b;
        } else {
            match[is[b].second] = was[a].second;
            kept[was[a].second] = true;
            ++a;
            ++b;
        }
    }
    std::vector<PixelRect> changed;
    for (size_t j = 0; j < now.size(); ++j) {
        if (match[j] == NONE) changed.push_back(now[j].bounds);
    }
    // The matched calls must keep their order among themselves: the longest run of them that does is
    // kept, and any other matched call (drawn above or below another now) is drawn again where it was
    // and where it is, with everything there.
    std::vector<bool> inOrder = LongestInOrder(match, NONE);
    for (size_t j = 0; j < now.size(); ++j) {
        if (match[j] == NONE || inOrder[j]) continue;
        changed.push_back(now[j].bounds);
        changed.push_back(before[match[j]].bounds);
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
