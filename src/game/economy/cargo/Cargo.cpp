#include "game/economy/cargo/Cargo.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Cargo);

namespace {

constexpr float DefaultLifetime = 240;

} // namespace

void Cargo::Describe(Fields& fields) {
    fields("CargoClass", cargoClass, Optional);
    fields("Expires", Expires);
    fields("Quantity", Quantity);
}

void Cargo::Init() {
    engine = EngineWQD::GetInstance();
    if (!engine)
        Log::Error("Engine null");
    SetUnit(GetComponent<Unit>().Get());
    if (unit)
        unit->CargoComponent = this;
}

void Cargo::SetUnit(Unit* value) {
    if (unit != value)
        unit = value;
}

void Cargo::SetCargoClass(CargoClass* value) {
    cargoClass = value;
}

void Cargo::SetExpiryTimeFromNow(double lifetimeSeconds) {
    // Without an engine there is no scenario clock: the lifetime counts from its start.
    const double now = engine ? engine->ScenarioElapsedTime : 0;
    expiryTime = now + lifetimeSeconds;
}

void Cargo::SetExpiryTime() {
    if (!cargoClass) {
        Log::Error("Cannot set expiry time on Cargo. CargoClass is not set");
        return;
    }
    SetExpiryTimeFromNow(GetLifetime());
}

float Cargo::GetLifetime() const {
    const Ref<EngineWQD> source = engine ? engine : EngineWQD::GetInstance();
    // The settings' own default when there is no engine to read them from.
    return source ? source->GetGameSettings().CargoLifetime : DefaultLifetime;
}

void Cargo::Update() {
    Tick();
}

void Cargo::Tick() {
    if (!unit || !Expires || !engine || !(expiryTime < engine->ScenarioElapsedTime))
        return;
    if (unit->IsInActiveScene() && !mayExpireInActiveSector())
        return;
    destroyPod();
}

bool Cargo::mayExpireInActiveSector() const {
    // The player's own pods stay where the player is, and none vanishes in view.
    if (unit->IsOwnedByPlayer())
        return false;
    const Ref<ActiveUnit> form = unit->GetActiveUnit();
    return !form ||
           form->GetLastDistanceFromCamera() > engine->GetGameSettings().ExpireCargoInActiveSceneDistanceFromCamera;
}

int Cargo::Collect(CargoBayComponent* target) {
    if (!target)
        return 0;
    int moved = 0;
    if (Quantity >= 1 && cargoClass) {
        moved = std::min(Quantity, target->GetFreeSpaceFor(*cargoClass));
        if (moved >= 1) {
            // The amount already fits: the capacity test would only refuse it for rounding.
            target->AddToCargo(*cargoClass, moved, true);
            Quantity -= moved;
        }
    }
    if (Quantity >= 1 && cargoClass)
        return moved;
    destroyPod();
    return moved;
}

void Cargo::destroyPod() {
    // Cleared first, so that a second call in the same frame cannot destroy the unit again.
    const Ref<Unit> pod = unit;
    unit = nullptr;
    if (pod)
        pod->DestroyGameObject();
}

std::string Cargo::GetFriendlyName(bool useShortName) const {
    if (!cargoClass || Quantity < 1)
        return "Cargo";
    const std::string& name = useShortName ? cargoClass->GetShortNameIfAssigned() : cargoClass->ClassName;
    return Format("{0} ({1})", name, Quantity);
}

} // namespace gatewake
