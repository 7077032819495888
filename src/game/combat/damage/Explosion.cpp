/*
 * Exposes two of the component's fields and lets it live until `Init` has run: `Update` does
 * nothing before that and asks for the component's own removal afterwards.
 */
#include "game/combat/damage/Explosion.h"

#include "game/combat/damage/ExplosionClass.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(Explosion);

void Explosion::Describe(Fields& fields) {
    fields("ExplosionClass", explosionClass, Optional);
    fields("IgnoreShields", IgnoreShields);
}

void Explosion::Init() {
    isReady = true;
}

void Explosion::Update() {
    if (isReady)
        Destroy(Ref<Component>(this));
}

} // namespace gatewake
