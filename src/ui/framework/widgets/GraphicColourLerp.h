#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;

/// Moves a graphic's colour from a start to an end colour over a duration, from the moment it exists.
class GraphicColourLerp : public Component {
public:
    /// Seconds.
    float Duration = 3;
    Color EndColor{1, 1, 1, 1};
    Ref<Graphic> graphic;
    /// Counts real time rather than game time.
    bool IgnoreTimeScale = true;
    Color StartColor{1, 1, 1, 0};
    /// Multiplies the colour by the graphic's colour at creation.
    bool MultiplyInitialColor = false;

    void Describe(Fields& fields) override;

    /// Seconds, within 0 to `Duration`.
    float GetElapsedTime() const { return elapsedTime; }
    void SetElapsedTime(float value);
    float GetProgress() const;
    /// Clamped to 0..1.
    void SetProgress(float value);
    bool IsComplete() const;

    void Reset();
    /// Needs the graphic.
    void Complete();
    void UpdateColor();
    void SetColor(Graphic& target);

private:
    void Awake() override;
    void Update() override;

    float elapsedTime = 0;
    Color initialColor{1, 1, 1, 1};
};

} // namespace gatewake
