#pragma once

#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/power/ShieldClass.h"

#include <array>

namespace gatewake {

/// Keeps six facings of shield points around a unit, regenerates them from the capacitor in steps, and brings a
/// facing back some time after it was knocked down to nothing. Facings are indexed 0 to 5 clockwise, 0 the front.
class ShieldComponent : public ComponentBase {
public:
    static constexpr int ForwardShieldIndex = 0;

    /// "ShieldClass" in content.
    Ref<ShieldClass> shieldClass;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;

    // Facings.

    float GetShieldPoints(int index) const;
    /// Clamped to 0..the facing's capacity; a facing left at 0 gets a new restore time, so a further hit on a
    /// depleted facing keeps it down longer.
    void SetShieldsPoints(int index, float shieldPoints);
    void ChangeShieldPoints(int index, float charge);
    void SetNormalizedShieldPoints(int index, float value);
    using ComponentBase::RechargeFull;
    void RechargeFull(int index);
    /// 0 for a facing without capacity.
    float GetShieldPointNormalized(int index) const;
    bool IsShieldDepleted(int shieldIndex) const;
    bool IsShieldDamaged(int shieldIndex) const;
    void DepleteAllShields();

    // Totals.

    float GetCurrentTotalShieldPoints() const { return currentTotalShieldPoints; }
    float GetTotalCapacity() const;
    bool IsFullyCharged() const;
    float GetNormalizedShieldCharge() const;
    float GetTotalDepletedShieldPoints() const;
    void UpdateCurrentTotalShieldPoints();
    float CalculateCurrentTotalShieldPoints() const;

    // Regeneration and restoring.

    /// Engine clock, seconds: 0 for a facing without capacity, else later for a larger facing.
    double CalculateShieldRestoreTime(int index) const;
    /// Brings a depleted facing back at a small share of its capacity.
    void RestoreShield(int index);
    /// Pays for the full amount from the capacitor, but a damaged shield gains less of it.
    void RegenerateShields(float elapsedTime);
    void RestoreDepletedShields();

protected:
    /// A new shield starts full.
    void init() override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
    void rechargeFull() override;
    void removeCharge() override;
    /// Reads the engine's game clock, not the holder's elapsed time; nothing for a unit without a faction.
    void rechargeTick(float elapsedTime) override;

private:
    /// Seconds of engine time: shields change in steps at most this often.
    static constexpr double timeBetweenShieldUpdates = 3;

    /// Each within 0..its facing's capacity.
    std::array<float, ShieldClass::FacingCount> currentShieldPoints{};
    /// Engine clock, seconds; 0 for never.
    double lastShieldUpdateTime = 0;
    /// Engine clock, seconds: when each depleted facing may come back.
    std::array<double, ShieldClass::FacingCount> shieldPointRestoreTimes{};
    /// The sum of the facings.
    float currentTotalShieldPoints = 0;
};

} // namespace gatewake
