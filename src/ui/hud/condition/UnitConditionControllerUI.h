#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>

namespace gatewake {

class Image;
class Transform;
class Unit;

/// A unit's hull picture and its six shield-sector bars, coloured from the unit's state, flashing the parts that just
/// lost points, with a bearing bar that marks the sector facing another unit. Bar i shows sector i, 0 ahead.
class UnitConditionControllerUI : public Component {
public:
    static constexpr int ShieldSectors = 6;

    /// Game seconds that a part flashes after losing points.
    float DamagedShieldsFlashDuration = 2;
    /// Radians a second of the flash wave.
    float DamagedShieldsFlashRate = 1;
    /// The flash colour shows while the wave is above this.
    float DamagedShieldsFlashThreshold = 0.5f;
    Color DamageShieldFlashColor{1, 0.9216f, 0.0157f, 1};
    Ref<Image> HullWidget;
    /// Turned about the screen axis towards the target unit; optional.
    Ref<GameObject> ShieldBarBearingTransform;
    std::array<Ref<Image>, ShieldSectors> ShieldBarWidgets{};
    /// Assigning a unit also gives the hull picture the unit's thumbnail.
    bool UpdateHullWidgetTextureName = false;

    void Describe(Fields& fields) override;

    Ref<Unit> GetLocalUnit() const { return localUnit; }
    /// Another unit forgets every remembered value and flash and redraws at once.
    void SetLocalUnit(Unit* value);
    Ref<Unit> GetTargetUnit() const { return targetUnit; }
    void SetTargetUnit(Unit* value);

    /// The per-frame redraw; may be called at any time.
    void Refresh();

    void StartFlashHull();
    void StopFlashHull();
    void StartFlashShield(int index);
    void StopFlashShield(int index);
    void StopFlashShields();
    void StopAllShieldFlashes();
    bool IsHullFlashing() const { return flashHullEnabled; }
    bool IsShieldFlashing(int index) const { return flashShieldEnabled.at(index); }

    void SetShieldWidgetsColor();
    void SetShieldWidgetsColor(const Color& color);
    void SetShieldWidgetColor(int index);
    void SetShieldWidgetColor(int index, const Color& color);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void forget();
    void refreshBearingVisibility();
    void setHullColor();
    Color hullColor() const;
    bool isFlashShowing(double startTime) const;
    void updateShields(bool force);
    void rememberShieldPoints();
    bool hasShieldComponent() const;

    bool flashHullEnabled = false;
    /// Game clock.
    double flashHullStartTime = 0;
    std::array<bool, ShieldSectors> flashShieldEnabled{};
    std::array<double, ShieldSectors> flashShieldStartTimes{};
    std::optional<float> lastKnownHullPoints;
    std::array<std::optional<float>, ShieldSectors> lastKnownShieldPoints{};
    std::optional<bool> lastShieldsEnabled;
    Ref<Unit> localUnit;
    bool localUnitHasShields = false;
    Ref<Unit> targetUnit;
};

} // namespace gatewake
