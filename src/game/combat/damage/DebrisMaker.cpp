/*
 * Scatters a random number of debris pieces at one position, picking a prefab separately for each,
 * so the same one can appear several times. The engine plays the pieces from its pool.
 */
#include "game/combat/damage/DebrisMaker.h"

#include "game/combat/damage/DebrisSimple.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DebrisMaker);

void DebrisMaker::Describe(Fields& fields) {
    fields("DebrisPrefabs", DebrisPrefabs);
    fields("MaxCount", MaxCount);
    fields("MinCount", MinCount);
    fields.Ordered("MinCount", "MaxCount");
}

void DebrisMaker::CreateDebris(EngineWQD& engine, const Vec3& position) {
    Random& random = Random::Cosmetic();
    // With the defaults this gives 5, 6 or 7.
    const int count = random.Range(MinCount, MaxCount);
    for (int piece = 0; piece < count; ++piece) {
        if (DebrisPrefabs.empty())
            return;
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(DebrisPrefabs.size())));
        // An empty slot uses up its turn, so fewer pieces than count may appear.
        if (const Ref<DebrisSimple> prefab = DebrisPrefabs[pick])
            engine.PlayPooledDebris(*prefab, position);
    }
}

} // namespace gatewake
