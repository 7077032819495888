#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

class Widget;
class ScrollView;

/// A bar that shows and sets how far a scroll view has moved along one axis. Its `Handle` widget is the thumb.
class Scrollbar : public Selectable {
public:
    bool Vertical = true;
    Ref<Widget> Handle;

    void Describe(Fields& fields) override;

    /// 0 to 1: from the top for a vertical bar, as the view's position is.
    float GetValue() const { return value; }
    /// Moves the view as a drag of the thumb to that value would; clamped to 0..1.
    void SetValue(float newValue);
    /// The thumb's share of the bar, as the view's share of its content.
    float GetThumbSize() const { return thumbSize; }

private:
    friend class ScrollView;

    bool TakesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPress(int pointer, Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void show(float newValue, float newThumbSize);
    void moveTo(Vec2 point);

    Ref<ScrollView> view;
    float value = 0;
    float thumbSize = 1;
};

/// Shows part of a larger `Content` widget through its own rectangle, which clips it, and moves it by drag, wheel
/// and scroll bars. A flung drag glides on and slows down.
class ScrollView : public Selectable {
public:
    Ref<Widget> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// The share of its speed that a gliding view keeps after one second.
    float Deceleration = 0.135f;
    /// Canvas pixels a notch of the wheel moves.
    float WheelStep = 48;
    Ref<Scrollbar> HorizontalBar;
    Ref<Scrollbar> VerticalBar;
    Event<Vec2> Scrolled;

    void Describe(Fields& fields) override;

    /// 0 to 1 along each axis: x from the left, y with 1 at the top.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Canvas pixels that the content has moved left and up from its start.
    Vec2 GetOffset() const { return offset; }
    void SetOffset(Vec2 newOffset);
    /// For content that is about to take that size, which the last layout does not know yet: the offset is kept
    /// within the range that the size gives.
    void SetOffset(Vec2 newOffset, Vec2 contentSize);
    /// Canvas pixels a second.
    Vec2 GetVelocity() const { return velocity; }
    void StopMoving() { velocity = {}; }
    /// A pointer is dragging the content.
    bool IsDragging() const { return isDragging; }
    /// How far the content can move, from the last layout.
    Vec2 GetRange() const;
    /// How far content of that size could move.
    Vec2 GetRange(Vec2 contentSize) const;

private:
    friend class Scrollbar;

    void Awake() override;
    void Update() override;
    bool TakesDrag() const override { return true; }
    bool TakesWheel() const override { return true; }
    void OnPress(int pointer, Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override;
    void OnWheel(double notches) override;
    void clampAndShow();
    void clampAndShow(Vec2 range);
    void setFromBar(const Scrollbar& bar);

    Vec2 offset;
    Vec2 velocity;
    /// Where the content stands when the view has not moved.
    Ref<Widget> restingContent;
    Vec2 restingPosition;
    bool isDragging = false;
    /// The drag's movement in this frame, in canvas pixels, for the speed it leaves with.
    Vec2 dragThisFrame;
    std::int64_t dragFrame = -1;
};

} // namespace gatewake
