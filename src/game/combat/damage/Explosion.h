#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ExplosionClass;
class Faction;
class Unit;

/// Holds what an explosion was made of and by whom. It has no effect of its own: once `Init` marks it ready it
/// takes itself off its object on the next frame.
class Explosion : public Component {
public:
    Ref<ExplosionClass> explosionClass;
    bool IgnoreShields = false;
    Ref<Faction> SourceFaction;
    Ref<Unit> SourceUnit;

    void Describe(Fields& fields) override;
    void Init();
    bool IsReady() const { return isReady; }

private:
    bool isReady = false;

    void Update() override;
};

} // namespace gatewake
