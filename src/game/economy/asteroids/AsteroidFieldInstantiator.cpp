/*
 * Builds a scenery field one asteroid at a time: draw a position and size, copy a random template,
 * pose it, then add it to the list. That list is both the result and what later asteroids are
 * spaced against, so each one depends on those before it. The draws come from the caller's
 * generator in a fixed order, and changing that order changes how a field from a given seed looks.
 */
#include "game/economy/asteroids/AsteroidFieldInstantiator.h"

#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

std::vector<Ref<GameObject>> AsteroidFieldInstantiator::Instantiate(const Vec3& position, GameObject* parent,
                                                                    const AsteroidFieldPrefabSettings& prefabSettings,
                                                                    const AsteroidFieldPlacementSettings& settings,
                                                                    Random& random) {
    std::vector<Ref<GameObject>> placed;
    // A field without templates is left empty rather than filled with nothing.
    if (prefabSettings.Prefabs.empty())
        return placed;
    for (int i = 0; i < settings.Count; ++i) {
        Vec3 spawnPosition;
        Vec3 scale;
        // Drawn before the template is known, so an empty template slot still uses up its draws.
        GetSafeSpawnPosition(position, settings, placed, spawnPosition, scale, random);
        const Ref<GameObject> asteroid = InstantiateAsteroid(prefabSettings, random);
        // An empty slot is skipped, not retried, so the field can hold fewer than Count asteroids.
        if (!asteroid)
            continue;
        Transform& transform = asteroid->GetTransform();
        transform.SetLocalScale(scale);
        transform.SetPosition(spawnPosition);
        transform.SetRotation(random.Rotation());
        // Parented after posing and with the world pose kept, so the parent's own position,
        // rotation and scale do not shift the asteroid.
        if (parent)
            asteroid->SetParent(Ref<GameObject>(parent), Keep::WorldPose);
        placed.push_back(asteroid);
    }
    return placed;
}

void AsteroidFieldInstantiator::GetSafeSpawnPosition(const Vec3& basePosition,
                                                     const AsteroidFieldPlacementSettings& settings,
                                                     const std::vector<Ref<GameObject>>& placed, Vec3& randomPosition,
                                                     Vec3& scale, Random& random) {
    const Vec3 half = settings.SpawnBoxSize / 2;
    // If no try is clear, the last position and scale stay in the output parameters, so the caller
    // gets a usable pair either way.
    for (int attempt = 0; attempt < MaxSpawnTries; ++attempt) {
        const double x = random.Range(static_cast<float>(-half.x), static_cast<float>(half.x));
        const double y = random.Range(static_cast<float>(-half.y), static_cast<float>(half.y));
        const double z = random.Range(static_cast<float>(-half.z), static_cast<float>(half.z));
        randomPosition = basePosition + Vec3(x, y, z);
        // Drawn anew on each try and before the slab test, which needs the size.
        scale = GetRandomScale(settings, random);
        // Ships fly in the plane y = 0; the scenery keeps out of their way.
        if (std::abs(randomPosition.y) - scale.y < settings.MinYPosition) {
            const double sign = randomPosition.y < 0 ? -1.0 : 1.0;
            // Moves the centre out on its own side until the slab is cleared by the size. With a
            // MinYPosition of 75 and a scale of 100, y = -50 becomes -175; y = 0 goes up to 175.
            randomPosition.y = sign * (settings.MinYPosition + std::abs(scale.y));
        }
        bool clear = true;
        // Measured from centre to centre after the move out of the slab; the sizes do not count.
        for (const Ref<GameObject>& other : placed)
            if (other && Distance(other->GetTransform().GetPosition(), randomPosition) < settings.MinSpacing)
                clear = false;
        if (clear)
            return;
    }
}

Ref<GameObject> AsteroidFieldInstantiator::InstantiateAsteroid(const AsteroidFieldPrefabSettings& prefabSettings,
                                                               Random& random) {
    // Keeps the draw below from running over an empty range.
    if (prefabSettings.Prefabs.empty())
        return nullptr;
    const int index = random.Range(0, static_cast<int>(prefabSettings.Prefabs.size()));
    const Ref<GameObject>& prefab = prefabSettings.Prefabs[index];
    return prefab ? gatewake::Instantiate(prefab) : nullptr;
}

Vec3 AsteroidFieldInstantiator::GetRandomScale(const AsteroidFieldPlacementSettings& settings, Random& random) {
    const float size = random.Range(settings.MinSize, settings.MaxSize);
    return Vec3(size, size, size);
}

} // namespace gatewake
