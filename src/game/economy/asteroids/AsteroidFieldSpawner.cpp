/*
 * Rebuilds a scenery field below this object: Spawn clears the children, then passes its own
 * position, templates and placement to AsteroidFieldInstantiator. It uses the shared generator, so
 * the layout differs from one call to the next.
 */
#include "game/economy/asteroids/AsteroidFieldSpawner.h"

#include "game/economy/asteroids/AsteroidFieldInstantiator.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidFieldSpawner);

void AsteroidFieldSpawner::Describe(Fields& fields) {
    fields("PrefabSettings", PrefabSettings);
    fields("Settings", Settings);
}

void AsteroidFieldSpawner::Spawn() {
    // Comes before the settings check, so a spawner without settings still loses its old field.
    VarnObjectHelper::DestroyChildren(GetGameObject(), true);
    if (!PrefabSettings || !Settings)
        return;
    AsteroidFieldInstantiator::Instantiate(GetTransform().GetPosition(), &GetGameObject(), *PrefabSettings, *Settings);
}

} // namespace gatewake
