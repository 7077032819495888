/*
 * Removes debris from the world once its time on the scenario clock has run out. Init takes the
 * engine, links the debris with the unit on the same object and sets the expiry time. Update then
 * runs Tick, which destroys the unit's object when the time has passed and, in the active sector,
 * the extra conditions hold.
 */
#include "game/universe/units/UnitDebris.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitDebris);

void UnitDebris::Describe(Fields& fields) {
    fields("Expires", Expires);
    fields("RelatedUnitClass", RelatedUnitClass, Optional);
    fields("ScrapQuantity", ScrapQuantity);
}

void UnitDebris::Init() {
    engine = EngineWQD::GetInstance();
    if (!engine)
        Log::Error("Engine null");
    SetUnit(GetComponent<Unit>().Get());
    if (unit)
        unit->DebrisComponent = this;
    // Without an engine there is no scenario clock to expire by, and the debris keeps the time it has.
    if (engine)
        expiryTime = engine->ScenarioElapsedTime + engine->GetGameSettings().DebrisLifetime;
}

void UnitDebris::SetUnit(Unit* value) {
    if (unit != value)
        unit = value;
}

void UnitDebris::UpdateName() {
    if (!unit)
        return;
    unit->UnitName = RelatedUnitClass ? Format("{0} Debris", RelatedUnitClass->GetClassAndSeriesName(false))
                                      : std::string("Ship Debris");
}

void UnitDebris::Update() {
    Tick();
}

void UnitDebris::Tick() {
    // The time must be passed, not just reached: debris initialised at 100 with a lifetime of 600
    // is still kept at exactly 700.
    if (!unit || !Expires || !engine || !(expiryTime < engine->ScenarioElapsedTime))
        return;
    if (unit->IsInActiveScene() && !mayExpireInActiveSector())
        return;
    unit->DestroyGameObject();
    // Makes any further call end at the first check above.
    unit = nullptr;
}

// Reads the unit and the engine unchecked, so it may run only after Tick has tested both.
bool UnitDebris::mayExpireInActiveSector() const {
    // Debris of the player's own never expires where the player is, and none vanishes in view.
    const Ref<Faction> owner = unit->GetFaction();
    if (owner && owner->IsPlayerFaction())
        return false;
    const Ref<ActiveUnit> form = unit->GetActiveUnit();
    return !form ||
           form->GetLastDistanceFromCamera() > engine->GetGameSettings().ExpireCargoInActiveSceneDistanceFromCamera;
}

} // namespace gatewake
