/*
 * Derives a station's limit of passenger groups from its class and the game settings, giving 0
 * when either is absent.
 */
#include "game/economy/passengers/PasssengerGroupHelper.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <cmath>

namespace gatewake {

int PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!unitClass || !engine)
        return 0;
    const int preferred = engine->GetGameSettings().PassengersPreferredGroupCount;
    // With a multiplier of 0.5 and a preferred count of 5, 2.5 becomes 3.
    return static_cast<int>(std::ceil(unitClass->PassengerGroupCountMultiplier * static_cast<float>(preferred)));
}

} // namespace gatewake
