#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class DebrisMaker;
class EngineWQD;
class ExplosionClass;
class Unit;

/// The pooled explosion sequence of a dying unit: small blasts at random intervals, then the final explosion and a
/// burst of debris, after which it goes back to the pool.
class AnimatedUnitExplosion : public Component {
public:
    Ref<DebrisMaker> DebrisPrefab;
    /// One is picked at random for each small blast.
    std::vector<Ref<ExplosionClass>> ExplosionClasses;
    /// Seconds between small blasts.
    float ExplosionMaxInterval = 5;
    float ExplosionMinInterval = 2;
    Ref<ExplosionClass> FinalExplosionClass;
    float InstaDeathProbability = 0.25f;
    /// Seconds the sequence lasts.
    float MaxDuration = 10;
    float MinDuration = 1;
    /// Game time of the next small blast.
    double NextExplosionTime = 0;
    /// The dying unit, set just before `Play`; none while idle.
    Ref<Unit> unit;

    void Describe(Fields& fields) override;

    void Play();
    bool IsPlaying() const;
    void CreateFinalExplosion();

private:
    void Update() override;
    void createSmallExplosion(ExplosionClass& explosion);
    /// A random damage point of the in-sector form, else a random point around the unit.
    Vec3 getSmallExplosionPosition() const;
    /// Forgets the unit and goes back to the pool.
    void cleanUp();

    Ref<EngineWQD> engine;
    /// Game time of the final explosion.
    double expireTime = 0;
    bool instaDeath = false;
};

} // namespace gatewake
