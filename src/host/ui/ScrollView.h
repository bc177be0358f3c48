#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "host/ui/Node.h"
#include "host/ui/WidgetLook.h"

namespace qb::ui {

// A vertical list or long text that scrolls: dragged by a finger or the mouse (a press on a row that
// becomes a drag is no tap of the row), flung on with a speed that dies away, clipped to its own
// rectangle, with a scroll bar at its right edge. What scrolls lives in Content(): either nodes the
// screen adds itself (then it sets ContentHeight), or rows of one height made by a factory a few per
// frame, so a long list does not hold up the frame that opens it. Only the rows that meet the view are
// drawn, so a row draws nothing beyond its own rectangle.
class ScrollView : public Node {
public:
    using RowFactory = std::function<std::unique_ptr<Node>(int32_t index)>;

    explicit ScrollView(std::string name = {});

    // The node that scrolls; its top-left corner is the view's top-left corner at offset 0.
    Node& Content() { return Parts().content; }
    void SetContentHeight(float height);
    float ContentHeight() const { return contentHeight; }

    // Replaces the content with `count` rows of `rowHeight` units made by `factory`, `rowsPerFrame` a
    // frame from the next one. The view places each row: top-left at (0, index × rowHeight), as wide as
    // the view. A factory that fails or gives nothing leaves that row empty; the others still come.
    void SetRows(int32_t count, float rowHeight, RowFactory factory, int32_t rowsPerFrame = 8);
    int32_t RowCount() const { return rowCount; }
    int32_t BuiltRows() const { return builtRows; }
    // The row made for `index`, once built.
    Node* Row(int32_t index) const;

    // 0 shows the top; MaxOffset() the bottom.
    float Offset() const { return offset; }
    float MaxOffset() const;
    // Jumps there (held within 0..MaxOffset()) and stops a fling.
    void ScrollTo(float newOffset);
    // Scrolls just enough to show the row (or the content's span) whole.
    void ScrollToShow(float top, float height);
    float Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }

    // --- feel ---
    // A fling loses this share of its speed each second, as exp(-friction · t).
    float friction = 3.0f;
    float maxFlingSpeed = 6000.0f;  // units a second
    float stopSpeed = 20.0f;        // slower than this, a fling is over
    float wheelStep = 120.0f;       // units a notch of a mouse wheel scrolls
    // --- look ---
    Color background{0, 0, 0, 0};
    Color barColor = look::DIM_TEXT.WithAlpha(0.55f);
    float barWidth = 6.0f;
    float barInset = 4.0f;      // from the right edge
    float minBarLength = 40.0f;
    bool showBar = true;

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e, const ErrorBoundary& boundary) override;
    bool InterceptsPress(const PointerEvent& e) const override;
    bool WantsDrag(Vec2 delta) const override;
    void OnDragStart(Vec2 origin, const ErrorBoundary& boundary) override;
    void OnDragMove(const PointerEvent& e, const ErrorBoundary& boundary) override;
    void OnDragEnd(const PointerEvent& e, bool cancelled, const ErrorBoundary& boundary) override;
    bool OnWheel(float notches, const ErrorBoundary& boundary) override;
    void Tick(float dt, const ErrorBoundary& boundary) override;
    bool IsMoving() const override { return velocity != 0.0f || builtRows < rowCount; }

private:
    class Bar;
    void SetOffset(float value);
    void BuildRows(int32_t upTo, const ErrorBoundary& boundary);
    void PlaceBar();

    // The view's own children, made again should a screen destroy them (DestroyChildren on the view).
    struct OwnParts {
        Node& content;
        Node& bar;
    };
    OwnParts Parts();
    NodeRef content;
    NodeRef bar;
    float contentHeight = 0.0f;
    float offset = 0.0f;
    float velocity = 0.0f;
    bool dragging = false;
    float dragStartOffset = 0.0f;
    Vec2 dragOrigin;
    double clock = 0.0;  // the view's own time, from its frames
    struct Sample {
        double time;
        float offset;
    };
    std::deque<Sample> samples;  // while dragging: the offsets of the last frames, for the fling's speed

    RowFactory factory;
    std::vector<NodeRef> rows;  // a screen may destroy a row
    int32_t rowCount = 0;
    int32_t builtRows = 0;
    int32_t rowsEachFrame = 8;
    float rowHeight = 0.0f;
};

}  // namespace qb::ui
