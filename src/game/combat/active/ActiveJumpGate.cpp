#include "game/combat/active/ActiveJumpGate.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveJumpGate);

namespace {

bool isFlownByLocalPlayer(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder || unit.IsDestroyed())
        return false;
    const Ref<Person> pilot = holder->GetPilot();
    return pilot && pilot->IsLocalPlayer();
}

/// A ship flown into the gate meets its mouth nose first. One that comes in tail first or side on was shoved there by
/// traffic: a ship set down by the gate it arrived through rests just outside that gate's mouth, facing away from it.
bool isHeadingInto(const Unit& unit, const Vec3& mouth) {
    const Transform& ship = unit.GetTransform();
    return Dot(ship.GetForward(), mouth - ship.GetPosition()) > 0;
}

} // namespace

void ActiveJumpGate::OnTriggerEnter(Collider& other) {
    const Ref<JumpGate> gate = GetComponentInParent<JumpGate>();
    if (!gate)
        return;
    const Ref<Unit> gateUnit = gate->GetUnit();
    const Ref<EngineWQD> engine = gateUnit ? gateUnit->GetEngine() : nullptr;
    if (!engine || !engine->AllowPlayerEnterGate())
        return;
    const Ref<Unit> unit = other.GetComponentInParent<Unit>();
    if (!unit || !isFlownByLocalPlayer(*unit) || !isHeadingInto(*unit, GetTransform().GetPosition()))
        return;
    if (Time::Now() > engine->NextAllowedPlayerGateEntry)
        OnEnteredByPlayerUnit(*gate, *unit);
}

void ActiveJumpGate::OnEnteredByPlayerUnit(JumpGate& jumpGate, Unit& playerUnit) {
    // No pending chatter follows the jump.
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance(); engine && engine->GetHud())
        if (const Ref<SpeechModel> speech = engine->GetHud()->GetSpeechModel())
            speech->ClearRequests();
    jumpGate.SetDelayedUnitJump(&playerUnit);
    if (const Ref<ActiveUnit> activeUnit = playerUnit.GetActiveUnit())
        activeUnit->UpdateFxVisibility();
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->NextAllowedPlayerGateEntry = Time::Now() + PlayerGateEntryCooldown;
}

} // namespace gatewake
