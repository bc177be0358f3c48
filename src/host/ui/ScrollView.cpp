#include "host/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "host/ui/ErrorBoundary.h"
#include "host/ui/ICanvas.h"
#include "host/ui/PointerEvent.h"
#include "host/ui/Shapes.h"

namespace qb::ui {

namespace {

// The fling's speed is measured over the drag's last tenth of a second.
constexpr double SPEED_WINDOW = 0.1;

}  // namespace

// The bar at the right edge, drawn above the rows in its view's colour.
class ScrollView::Bar final : public Node {
public:
    explicit Bar(const ScrollView& owner) : Node("ScrollBar"), view(owner) {}
    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override {
        FillRoundedRect(canvas, world, LocalRect(), view.barWidth * 0.5f, view.barColor.MultipliedAlpha(alpha), 3);
    }

private:
    const ScrollView& view;
};

ScrollView::ScrollView(std::string viewName) : Node(std::move(viewName)) {
    clipChildren = true;
    ticks = true;
    Parts();
}

ScrollView::OwnParts ScrollView::Parts() {
    Node* c = content.Get();
    if (!c) {
        auto made = std::make_unique<Node>("Content");
        made->anchor = {0.0f, 0.0f};
        made->pivot = {0.0f, 0.0f};
        made->cullsChildren = true;
        made->position = {0.0f, -offset};
        made->size = {Size().x, contentHeight};
        c = &AddChild(std::move(made));
        content = NodeRef(c);
        // Rows made before went with the content they lived in.
        std::fill(rows.begin(), rows.end(), NodeRef());
    }
    Node* b = bar.Get();
    if (!b) {
        auto made = std::make_unique<Bar>(*this);
        made->anchor = {0.0f, 0.0f};
        made->pivot = {0.0f, 0.0f};
        made->drawOrder = 1000;  // above the rows
        made->visible = false;
        b = &AddChild(std::move(made));
        bar = NodeRef(b);
    }
    return {*c, *b};
}

float ScrollView::MaxOffset() const { return std::max(0.0f, contentHeight - Size().y); }

void ScrollView::SetContentHeight(float height) {
    contentHeight = std::max(0.0f, height);
    SetOffset(offset);
}

void ScrollView::SetRows(int32_t count, float height, RowFactory rowFactory, int32_t rowsPerFrame) {
    Parts().content.DestroyChildren();
    rows.assign(static_cast<size_t>(std::max(0, count)), NodeRef());
    rowCount = std::max(0, count);
    builtRows = 0;
    rowHeight = std::max(0.0f, height);
    rowsEachFrame = std::max(1, rowsPerFrame);
    factory = std::move(rowFactory);
    velocity = 0.0f;
    SetContentHeight(static_cast<float>(rowCount) * rowHeight);
}

Node* ScrollView::Row(int32_t index) const {
    if (index < 0 || index >= builtRows) return nullptr;
    return rows[static_cast<size_t>(index)].Get();
}

void ScrollView::BuildRows(int32_t upTo, const ErrorBoundary& boundary) {
    upTo = std::min(upTo, rowCount);
    while (builtRows < upTo) {
        const int32_t index = builtRows++;
        std::unique_ptr<Node> row;
        if (factory) boundary.Run("row " + std::to_string(index) + " of \"" + name + "\"", [&] { row = factory(index); });
        if (!row) continue;
        row->anchor = {0.0f, 0.0f};
        row->pivot = {0.0f, 0.0f};
        row->fillParent = false;
        row->position = {0.0f, static_cast<float>(index) * rowHeight};
        row->size = {Size().x, rowHeight};
        rows[static_cast<size_t>(index)] = NodeRef(&Parts().content.AddChild(std::move(row)));
    }
}

void ScrollView::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxOffset());
    Node& c = Parts().content;
    c.position = {0.0f, -offset};
    c.size = {Size().x, contentHeight};
    PlaceBar();
}

void ScrollView::ScrollTo(float newOffset) {
    velocity = 0.0f;
    SetOffset(newOffset);
}

void ScrollView::ScrollToShow(float top, float height) {
    const float view = Size().y;
    if (top < offset) {
        ScrollTo(top);
    } else if (top + height > offset + view) {
        ScrollTo(top + height - view);
    }
}

void ScrollView::PlaceBar() {
    Node& b = Parts().bar;
    const Vec2 own = Size();
    const float maxOffset = MaxOffset();
    b.visible = showBar && maxOffset > 0.0f && own.y > 0.0f;
    if (!b.visible) return;
    const float length = std::clamp(own.y * own.y / contentHeight, std::min(minBarLength, own.y), own.y);
    const float travel = own.y - length;
    b.size = {barWidth, length};
    b.position = {own.x - barInset - barWidth, travel * (offset / maxOffset)};
}

void ScrollView::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (background.a > 0) canvas.FillQuad(world.MapRect(LocalRect()), background.MultipliedAlpha(alpha));
}

void ScrollView::OnPointerDown(const PointerEvent&, const ErrorBoundary&) {
    velocity = 0.0f;  // a touch stops a fling
}

bool ScrollView::InterceptsPress(const PointerEvent&) const {
    // A touch during a fling stops it; it is no tap of the row that happened to pass under the finger.
    return velocity != 0.0f;
}

bool ScrollView::WantsDrag(Vec2 delta) const {
    return MaxOffset() > 0.0f && std::fabs(delta.y) >= std::fabs(delta.x);
}

void ScrollView::OnDragStart(Vec2 origin, const ErrorBoundary&) {
    dragging = true;
    velocity = 0.0f;
    dragStartOffset = offset;
    dragOrigin = origin;
    samples.clear();
    samples.push_back({clock, offset});
}

void ScrollView::OnDragMove(const PointerEvent& e, const ErrorBoundary&) {
    if (!dragging) return;
    // The content follows the finger from where it went down, the threshold included, measured in the
    // view's own units so that a scaled or turned view still scrolls with the finger.
    const auto inverse = WorldTransform().Inverse();
    if (!inverse) return;
    const float moved = inverse->Apply(e.position).y - inverse->Apply(dragOrigin).y;
    SetOffset(dragStartOffset - moved);
}

void ScrollView::OnDragEnd(const PointerEvent&, bool cancelled, const ErrorBoundary&) {
    if (!dragging) return;
    dragging = false;
    velocity = 0.0f;
    if (cancelled || samples.empty()) return;
    const Sample& first = samples.front();
    const double span = clock - first.time;
    if (span <= 0.0) return;
    velocity = std::clamp(static_cast<float>((offset - first.offset) / span), -maxFlingSpeed, maxFlingSpeed);
    if (std::fabs(velocity) < stopSpeed) velocity = 0.0f;
    samples.clear();
}

bool ScrollView::OnWheel(float notches, const ErrorBoundary&) {
    if (MaxOffset() <= 0.0f || dragging) return false;
    ScrollTo(offset - notches * wheelStep);
    return true;
}

void ScrollView::Tick(float dt, const ErrorBoundary& boundary) {
    clock += dt;
    if (!content.Get() || !bar.Get()) SetOffset(offset);  // a screen cleared the view: its parts come back
    if (builtRows < rowCount) BuildRows(builtRows + rowsEachFrame, boundary);
    if (dragging) {
        samples.push_back({clock, offset});
        while (samples.size() > 2 && clock - samples[1].time >= SPEED_WINDOW) samples.pop_front();
        return;
    }
    if (velocity == 0.0f || dt <= 0.0f) return;
    // Exact for a speed that falls as exp(-friction t): the distance is the speed's integral.
    const float decay = std::exp(-friction * dt);
    const float travelled = friction > 0.0f ? velocity * (1.0f - decay) / friction : velocity * dt;
    const float before = offset;
    SetOffset(offset + travelled);
    velocity *= decay;
    // At an end, or too slow to see: the fling is over.
    if (std::fabs(velocity) < stopSpeed || (offset == before && travelled != 0.0f)) velocity = 0.0f;
}

}  // namespace qb::ui
