#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

class Widget;

/// A value between two ends that the pointer drags, from left to right. Its `Fill` widget grows to the value and
/// its `Handle` widget stands there.
class Slider : public Selectable {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    Ref<Widget> Fill;
    Ref<Widget> Handle;
    OperationList OnChanged;
    Event<float> ValueChanged;

    void Describe(Fields& fields) override;

    float GetValue() const { return value; }
    /// Clamps to the ends and, with whole numbers, rounds; reports at once, and only a real change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// The value as 0 at `Min` to 1 at `Max`.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    std::string DescribeState() const override;

private:
    void Awake() override;
    bool TakesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPress(int pointer, Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    float constrain(float raw) const;
    void moveTo(Vec2 point);
    void show();

    float value = 0;
    /// The value that content gives.
    float startValue = 0;
};

} // namespace gatewake
