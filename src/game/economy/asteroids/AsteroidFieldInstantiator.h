#pragma once

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class AsteroidFieldPlacementSettings;
class AsteroidFieldPrefabSettings;
class GameObject;

/// Scatters copies of asteroid templates in a box, clear of one another and of the flight plane. The field is only
/// scenery: its asteroids are no units. Every draw comes from the generator given, the shared one unless a caller
/// wants a field that looks the same at every visit.
class AsteroidFieldInstantiator {
public:
    /// Tries at a position before the last candidate is taken however close it lies.
    static constexpr int MaxSpawnTries = 20;

    /// `Count` asteroids around `position`, below `parent` when given. A field without templates places nothing.
    static std::vector<Ref<GameObject>> Instantiate(const Vec3& position, GameObject* parent,
                                                    const AsteroidFieldPrefabSettings& prefabSettings,
                                                    const AsteroidFieldPlacementSettings& settings,
                                                    Random& random = Random::Shared());
    /// A point in the box at least `MinSpacing` from every placed object, out of the slab around y = 0, with the
    /// scale drawn for it.
    static void GetSafeSpawnPosition(const Vec3& basePosition, const AsteroidFieldPlacementSettings& settings,
                                     const std::vector<Ref<GameObject>>& placed, Vec3& randomPosition, Vec3& scale,
                                     Random& random = Random::Shared());
    /// A copy of a template picked evenly; none when there is no template.
    static Ref<GameObject> InstantiateAsteroid(const AsteroidFieldPrefabSettings& prefabSettings,
                                               Random& random = Random::Shared());
    /// One size from `MinSize` to `MaxSize` on all three axes.
    static Vec3 GetRandomScale(const AsteroidFieldPlacementSettings& settings, Random& random = Random::Shared());
};

} // namespace gatewake
