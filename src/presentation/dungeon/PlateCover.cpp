#include "presentation/dungeon/PlateCover.h"

#include <algorithm>
#include <cmath>

namespace qb::presentation {

namespace {

struct Span {
    float from, to;
    friend bool operator==(const Span&, const Span&) = default;
};

}  // namespace

std::vector<ui::Rect> UncoveredRegions(const ui::Rect& area, const std::vector<ui::Rect>& covers, float pixelsPerUnit) {
    if (area.w <= 0.0f || area.h <= 0.0f) return {};
    const float ppu = std::max(pixelsPerUnit, 1e-3f);
    const auto nearest = [ppu](float v) { return std::round(v * ppu) / ppu; };
    // The area's own edges go outwards to whole pixels, so nothing of the card at its edge is cut.
    const float x0 = std::floor(area.x * ppu) / ppu, x1 = std::ceil((area.x + area.w) * ppu) / ppu;
    const float y0 = std::floor(area.y * ppu) / ppu, y1 = std::ceil((area.y + area.h) * ppu) / ppu;
    struct Hole {
        float x0, x1, y0, y1;
    };
    std::vector<Hole> holes;
    std::vector<float> ys{y0, y1};
    for (const ui::Rect& c : covers) {
        const Hole h{std::clamp(nearest(c.x), x0, x1), std::clamp(nearest(c.x + c.w), x0, x1), std::clamp(nearest(c.y), y0, y1),
                     std::clamp(nearest(c.y + c.h), y0, y1)};
        if (h.x1 <= h.x0 || h.y1 <= h.y0) continue;
        holes.push_back(h);
        ys.push_back(h.y0);
        ys.push_back(h.y1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // Band by band (between two of the edges, every cover lies wholly across it or not at all), the
    // spans of the area's width that no cover takes.
    struct Band {
        float top, bottom;
        std::vector<Span> free;
    };
    std::vector<Band> bands;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const float top = ys[i], bottom = ys[i + 1];
        const float mid = (top + bottom) * 0.5f;
        std::vector<Span> taken;
        for (const Hole& h : holes)
            if (h.y0 <= mid && mid < h.y1) taken.push_back({h.x0, h.x1});
        std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
        std::vector<Span> free;
        float x = x0;
        for (const Span& t : taken) {
            if (t.from > x) free.push_back({x, t.from});
            x = std::max(x, t.to);
        }
        if (x < x1) free.push_back({x, x1});
        if (!bands.empty() && bands.back().free == free && bands.back().bottom == top) {
            bands.back().bottom = bottom;
        } else {
            bands.push_back({top, bottom, std::move(free)});
        }
    }
    // A hair inside every edge, so that the canvas, which widens a clip to whole pixels, takes each
    // pixel once.
    const float hair = 0.01f / ppu;
    std::vector<ui::Rect> out;
    for (const Band& b : bands)
        for (const Span& s : b.free)
            out.push_back({s.from + hair, b.top + hair, s.to - s.from - 2.0f * hair, b.bottom - b.top - 2.0f * hair});
    return out;
}

}  // namespace qb::presentation
