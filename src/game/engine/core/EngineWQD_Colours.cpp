#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/TradeType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/display/Drawing.h"
#include "game/util/maths/Maths.h"

#include <cmath>

namespace gatewake {

int EngineWQD::WrapShieldIndex(int index) const {
    return Maths::WrapValue(index, 0, UnitShieldPoints);
}

Color EngineWQD::GetUnitShieldColor(const Unit& unit, int shieldIndex) const {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? GetUnitShieldColor(*holder, shieldIndex) : NoShieldColor;
}

Color EngineWQD::GetUnitShieldColor(const UnitComponentHolder& holder, int shieldIndex) const {
    const ShieldComponent* shield = holder.shieldComponent.Get();
    if (!shield || !holder.GetShieldEnabled() || shieldIndex < 0 || shieldIndex >= UnitShieldPoints)
        return NoShieldColor;
    const float charge = shield->GetShieldPointNormalized(shieldIndex);
    if (charge == 0)
        return NoShieldColor;
    return Drawing::MultiLevelColorLerp(ShieldColors, 1 - charge);
}

Color EngineWQD::GetUnitHullColor(const Unit& unit) const {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    return Drawing::MultiLevelColorLerp(HullColors, hull ? 1 - hull->GetHealthNormalized() : 0);
}

Color EngineWQD::GetHullColor(float healthNormalized) const {
    return Drawing::MultiLevelColorLerp(HullColors, 1 - healthNormalized);
}

Color EngineWQD::GetPriceColor(TradeType tradeType, const CargoClass& cargoClass, float price) const {
    // A class without a base price has no good or bad price: 0 / 0 would pick an arbitrary end of the gradient.
    if (cargoClass.BasePrice == 0)
        return Drawing::MultiLevelColorLerp(PriceColors, 0.5f);
    const float ratio = price / static_cast<float>(cargoClass.BasePrice);
    const float deviation = tradeType == TradeType::Buy ? 1 - ratio : ratio - 1;
    const float affect = EconomySettings ? EconomySettings->CargoPriceMultiplierColorAffect
                                         : EngineEconomySettings().CargoPriceMultiplierColorAffect;
    return Drawing::MultiLevelColorLerp(PriceColors, 0.5f + deviation / affect);
}

Color EngineWQD::GetFactionHostilityColor(const Faction* faction1, const Faction* faction2) const {
    if (faction1 == faction2)
        return OwnedColor;
    if (!faction1 || !faction2)
        return GetAttitudeNeutralColor();
    if (faction1->GetNeutralityWith(faction2) == Neutrality::Hostile)
        return HostilityColor;
    if (faction1->IsAlliedTo(faction2))
        return AlliedColor;
    return GetFactionHostilityColor(faction1->GetOpinionNormalized(*faction2));
}

Color EngineWQD::GetPilotHostilityColor(const Person* pilot, const Person* pilot2) const {
    return GetFactionHostilityColor(pilot ? pilot->GetFaction().Get() : nullptr,
                                    pilot2 ? pilot2->GetFaction().Get() : nullptr);
}

Color EngineWQD::GetFactionHostilityColor(float attitude) const {
    return Drawing::MultiLevelColorLerp(AttitudeColors, attitude);
}

Color EngineWQD::GetAttitudeNeutralColor() const {
    return Drawing::MultiLevelColorLerp(AttitudeColors, 0.5f);
}

} // namespace gatewake
