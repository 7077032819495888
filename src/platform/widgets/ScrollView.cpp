#include "platform/widgets/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/widgets/Widget.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ScrollView);
GATEWAKE_COMPONENT(Scrollbar);

namespace {

/// Canvas pixels a second below which a gliding view stops.
constexpr double StopSpeed = 1;
/// How much of a new frame's drag speed goes into the speed that a fling leaves with.
constexpr double DragSpeedBlend = 0.5;

double fraction(double part, double whole) {
    return whole > 0 ? Clamp01(part / whole) : 0;
}

} // namespace

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Vertical", Vertical);
    fields("Handle", Handle, Optional);
}

void Scrollbar::OnPress(int, Vec2 point) {
    moveTo(point);
}

void Scrollbar::OnDrag(Vec2 point, Vec2) {
    moveTo(point);
}

void Scrollbar::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (view)
        view->setFromBar(*this);
    else
        show(value, thumbSize);
}

void Scrollbar::moveTo(Vec2 point) {
    const Widget& bar = GetWidget();
    const Rect& rect = bar.GetRect();
    const Vec2 local = bar.ScreenToLocal(point);
    const double along = Vertical ? fraction(local.y - rect.y, rect.height) : fraction(local.x - rect.x, rect.width);
    // The thumb's middle follows the pointer.
    const double travel = 1 - thumbSize;
    value = static_cast<float>(travel > 0 ? Clamp01((along - thumbSize / 2) / travel) : 0);
    if (view)
        view->setFromBar(*this);
}

void Scrollbar::show(float newValue, float newThumbSize) {
    value = newValue;
    thumbSize = newThumbSize;
    // A bar with a thumb as long as itself would only say that there is nothing to scroll: it shows once there is.
    GetGameObject().SetActive(thumbSize < 1);
    if (!Handle)
        return;
    const double start = value * (1 - thumbSize);
    Handle->anchors =
        Vertical ? Anchors{{0, start}, {1, start + thumbSize}} : Anchors{{start, 0}, {start + thumbSize, 1}};
    Handle->Pivot = Vec2(0.5, 0.5);
}

void ScrollView::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Content", Content);
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
    fields("Inertia", Inertia);
    fields("Deceleration", Deceleration);
    fields("WheelStep", WheelStep);
    fields("HorizontalBar", HorizontalBar, Optional);
    fields("VerticalBar", VerticalBar, Optional);
}

void ScrollView::Awake() {
    for (const Ref<Scrollbar>& bar : {HorizontalBar, VerticalBar})
        if (bar)
            bar->view = this;
}

Vec2 ScrollView::GetRange() const {
    return Content ? GetRange(Content->GetRect().Size()) : Vec2();
}

Vec2 ScrollView::GetRange(Vec2 contentSize) const {
    const Vec2 view = GetWidget().GetRect().Size();
    return {Horizontal ? std::max(0.0, contentSize.x - view.x) : 0,
            Vertical ? std::max(0.0, contentSize.y - view.y) : 0};
}

Vec2 ScrollView::GetNormalizedPosition() const {
    const Vec2 range = GetRange();
    return {fraction(offset.x, range.x), range.y > 0 ? 1 - fraction(offset.y, range.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 range = GetRange();
    velocity = {};
    SetOffset({Clamp01(position.x) * range.x, (1 - Clamp01(position.y)) * range.y});
}

void ScrollView::SetOffset(Vec2 newOffset) {
    const Vec2 before = offset;
    offset = newOffset;
    clampAndShow();
    if (offset != before)
        Scrolled.Raise(GetNormalizedPosition());
}

void ScrollView::SetOffset(Vec2 newOffset, Vec2 contentSize) {
    const Vec2 before = offset;
    offset = newOffset;
    clampAndShow(GetRange(contentSize));
    if (offset != before)
        Scrolled.Raise(GetNormalizedPosition());
}

void ScrollView::Update() {
    // The interface moves at the real pace, also while the game is paused.
    const double seconds = Time::RealDelta();
    if (isDragging) {
        if (seconds > 0 && dragFrame == Time::FrameCount())
            velocity = Lerp(velocity, dragThisFrame / seconds, DragSpeedBlend);
        else
            velocity = Lerp(velocity, Vec2(), DragSpeedBlend);
        dragThisFrame = {};
        clampAndShow();
        return;
    }
    if (velocity == Vec2()) {
        clampAndShow();
        return;
    }
    const Vec2 before = offset;
    SetOffset(offset + velocity * seconds);
    velocity *= std::pow(static_cast<double>(Deceleration), seconds);
    // A view that reaches its end stops along that axis.
    const Vec2 moved = offset - before;
    if (std::abs(moved.x) < std::abs(velocity.x * seconds) * 0.5)
        velocity.x = 0;
    if (std::abs(moved.y) < std::abs(velocity.y * seconds) * 0.5)
        velocity.y = 0;
    if (velocity.Length() < StopSpeed)
        velocity = {};
}

void ScrollView::OnPress(int, Vec2) {
    velocity = {};
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    const Vec2 local = GetWidget().GetToScreen().Inverse().ApplyToDirection(delta);
    // Content follows the pointer: dragging up shows what lies further down.
    const Vec2 moved{Horizontal ? -local.x : 0, Vertical ? local.y : 0};
    isDragging = true;
    if (dragFrame != Time::FrameCount())
        dragThisFrame = {};
    dragFrame = Time::FrameCount();
    dragThisFrame += moved;
    SetOffset(offset + moved);
}

void ScrollView::OnDragEnd() {
    isDragging = false;
    if (!Inertia)
        velocity = {};
}

void ScrollView::OnWheel(double notches) {
    velocity = {};
    // A notch away from the player moves towards the top, or the left.
    const double step = notches * WheelStep;
    SetOffset(Vertical ? offset - Vec2(0, step) : offset - Vec2(step, 0));
}

void ScrollView::clampAndShow() {
    clampAndShow(GetRange());
}

void ScrollView::clampAndShow(Vec2 range) {
    offset = {Clamp(offset.x, 0.0, range.x), Clamp(offset.y, 0.0, range.y)};
    if (Content) {
        // The content moves from where it rests, which content may set as for any widget.
        if (Content != restingContent) {
            restingContent = Content;
            restingPosition = Content->GetPosition();
        }
        Content->SetPosition(restingPosition + Vec2(-offset.x, offset.y));
    }
    const Vec2 normalized = GetNormalizedPosition();
    const Vec2 view = GetWidget().GetRect().Size();
    if (HorizontalBar)
        HorizontalBar->show(static_cast<float>(normalized.x), static_cast<float>(fraction(view.x, view.x + range.x)));
    if (VerticalBar)
        VerticalBar->show(static_cast<float>(normalized.y), static_cast<float>(fraction(view.y, view.y + range.y)));
}

void ScrollView::setFromBar(const Scrollbar& bar) {
    const Vec2 range = GetRange();
    velocity = {};
    if (bar.Vertical)
        SetOffset({offset.x, (1 - bar.GetValue()) * range.y});
    else
        SetOffset({bar.GetValue() * range.x, offset.y});
}

} // namespace gatewake
