// The flight input of the HUD: keys, tilt, auto-turn, the pointer on the flight view and the turn indicator.

#include "ui/hud/HudScreenUI.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Sprite.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/UI.h"
#include "ui/hud/targeting/TargetInScreenSelector.h"
#include "ui/hud/targeting/TargetInViewSelector.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gatewake {

namespace {

// Null when there is no active unit or it yields no ship. Each caller tests for that before it
// reads or writes a turn.
Ref<ActiveUnitShip> shipOf(const Unit& unit) {
    const Ref<ActiveUnit> active = unit.GetActiveUnit();
    return active ? active->GetActiveUnitShip() : nullptr;
}

float moveTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on the target, so the value cannot swing around it: with a step
    // of 4, 10 goes to 6, 2 and then 0.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float localYaw(const Unit& unit) {
    return static_cast<float>(unit.GetTransform().GetLocalRotation().ToEuler().y);
}

// Without a controller, tilt counts as off, and the turn is then relaxed as on a device without
// tilt.
bool isTiltControlEnabled() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller && controller->IsTiltControlEnabled();
}

} // namespace

// Must agree with updateShipControl, which runs updateAutoTurn only off mobile devices; a turn
// begun elsewhere would never be stepped.
bool HudScreenUI::AutoTurnEnabled() const {
    return !UI::IsMobileDevice();
}

// ---- Ship control ----

void HudScreenUI::updateShipControl(Unit& playerUnit) {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine->IsPlayerPilotAndHudCurrentPanel()) {
        // A turn under way is dropped here, so it does not resume by itself when the player comes
        // back to the HUD.
        ClearAutoTurnDesiredBearing();
        const Ref<UnitClass> unitClass = playerUnit.GetUnitClass();
        const Ref<UnitComponentHolder> holder = playerUnit.GetComponents();
        const Ref<GamePlayer> player = engine->GetLocalPlayer();
        // While the player is not flying through the HUD, their person is still kept as pilot of a
        // pilottable unit, except under autopilot, whose pilot must not be replaced.
        if (unitClass && unitClass->IsPilottable && holder && player && player->GetPerson() &&
            !OrdersHelper::IsAutoPilotEnabled(&playerUnit))
            holder->SetPilot(player->GetPerson().Get());
        return;
    }
    const bool mobile = UI::IsMobileDevice();
    const bool tilt = isTiltControlEnabled();
    if (!mobile) {
        // Keys come before the auto-turn: a steering key ends the turn first, so updateAutoTurn
        // returns at once and does not overwrite the key's step in the same frame.
        updateKeys(playerUnit);
        updateAutoTurn(playerUnit);
    } else if (AllowPlayerSteering && tilt) {
        updateTilt(playerUnit);
    }
    // Relaxing waits until the auto-turn has ended, as it would otherwise pull the turn back to
    // zero while updateAutoTurn builds it up. Under tilt control it is left out, because
    // updateTilt itself eases towards zero on a level device.
    if (!tilt && (mobile || autoTurnAngularArrived))
        relaxTurn(playerUnit);
}

void HudScreenUI::updateKeys(Unit& playerUnit) {
    const Ref<ActiveUnitShip> ship = shipOf(playerUnit);
    const float dt = Time::Delta();
    if (AllowPlayerSteering && ship) {
        // A and D held together each take their own step, so they cancel out.
        if (Input::IsKeyHeld(Key::A) || Input::IsKeyHeld(Key::Left)) {
            // A held key moves the wanted turn by a rate times the frame time, so the result does
            // not hang on the frame rate. relaxTurn runs later in the same frame and takes its own
            // share off again, so the key's real gain is the difference between the two rates.
            ship->SetDesiredTurn(ship->GetDesiredTurn() - TurnButtonSensitivity * dt);
            ClearAutoTurnDesiredBearing();
        }
        if (Input::IsKeyHeld(Key::D) || Input::IsKeyHeld(Key::Right)) {
            ship->SetDesiredTurn(ship->GetDesiredTurn() + TurnButtonSensitivity * dt);
            ClearAutoTurnDesiredBearing();
        }
    }
    const Ref<UnitComponentHolder> holder = playerUnit.GetComponents();
    // Under autopilot the throttle keys do nothing, while the steering keys above still work.
    if (AllowPlayerThrottle && holder && !OrdersHelper::IsAutoPilotEnabled(&playerUnit)) {
        if (Input::IsKeyHeld(Key::W) || Input::IsKeyHeld(Key::Up))
            holder->SetEngineThrottle(holder->GetEngineThrottle() + ThrottleButtonSensitivity * dt);
        if (Input::IsKeyHeld(Key::S) || Input::IsKeyHeld(Key::Down))
            holder->SetEngineThrottle(holder->GetEngineThrottle() - ThrottleButtonSensitivity * dt);
    }
    // T and V act once per press, not while held; a held V would flip the camera lock on every
    // frame.
    if (Input::WasKeyPressed(Key::T) && TargetInViewSelector)
        TargetInViewSelector->SelectTargetInView();
    if (Input::WasKeyPressed(Key::V))
        LockCameraToTarget = !LockCameraToTarget;
}

void HudScreenUI::updateTilt(Unit& playerUnit) {
    const Ref<ActiveUnitShip> ship = shipOf(playerUnit);
    const Ref<GameController> controller = GameController::GetInstance();
    if (!ship || !controller)
        return;
    // Tilt is measured from the controller's default acceleration, so the device need not be held
    // level to fly straight.
    const float a = static_cast<float>(Input::GetAcceleration().x) - controller->TiltControlDefaultAccelerationX;
    float turn = 0;
    // The power is taken of the size alone and the sign put back after, since a negative base with
    // a fractional power gives NaN. With power 2 and sensitivity 4, a tilt of -0.5 gives -(0.25) *
    // 4 = -1. A tilt of exactly 0 skips the power and asks for no turn.
    if (a != 0)
        turn = std::copysign(std::pow(std::abs(a), controller->TiltPower), a) * controller->TiltSensitivity;
    // Share of the gap closed in this frame: 0.04 at a frame time of 0.02 s. The clamp stops a
    // frame longer than half a second from carrying the turn past its goal.
    const float t = std::clamp(2 * Time::Delta(), 0.0f, 1.0f);
    const float current = ship->GetDesiredTurn();
    ship->SetDesiredTurn(current + (turn - current) * t);
}

// Brings the wanted turn back to zero at a steady rate once nothing is steering; the ship's
// current turn is not touched here.
void HudScreenUI::relaxTurn(Unit& playerUnit) {
    const Ref<ActiveUnitShip> ship = shipOf(playerUnit);
    if (ship && ship->GetDesiredTurn() != 0)
        ship->SetDesiredTurn(moveTowards(ship->GetDesiredTurn(), 0, UnitTurnRestoreSpd * Time::Delta()));
}

// ---- Auto-turn ----

void HudScreenUI::recomputeDesiredBearing(const Unit& playerUnit) {
    // Wrapped so that the ship takes the short way round: a wanted angle of 350 with a yaw of 10
    // gives 340, which becomes -20, a small turn to the left.
    desiredBearing = Maths::WrapValue(DesiredAngleY - localYaw(playerUnit), -180.0f, 180.0f);
}

void HudScreenUI::SetAutoTurnDesiredAngleY(const Vec3& worldPosition) {
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit)
        return;
    SetAutoTurnDesiredAngleY(Unit::GetYBearing(worldPosition - unit->GetTransform().GetPosition()));
}

void HudScreenUI::SetAutoTurnDesiredAngleY(float angleY) {
    DesiredAngleY = angleY;
    // The bearing is worked out now, not on the next frame, because the test below must judge the
    // new angle and not the last one.
    if (const Ref<Unit> unit = GetPlayerUnit())
        recomputeDesiredBearing(*unit);
    // An angle already within the arrival angle starts no turn. If a turn is running, the flag
    // stays false and that turn carries on to the new angle.
    if (std::abs(desiredBearing) > AutoTurnArrivalAngle)
        autoTurnAngularArrived = false;
}

void HudScreenUI::updateAutoTurn(Unit& playerUnit) {
    // With no turn running, desiredBearing is no longer refreshed and keeps its last value, so
    // readers must look at autoTurnAngularArrived first.
    if (!playerUnit.IsActiveInEngine() || autoTurnAngularArrived)
        return;
    const Ref<ActiveUnitShip> ship = shipOf(playerUnit);
    const Ref<UnitClass> unitClass = playerUnit.GetUnitClass();
    const Ref<EngineWQD> engine = GetEng();
    if (!ship || !unitClass)
        return;
    const float dt = Time::Delta();
    // The heading has changed since the last frame, so the bearing left is taken afresh from the
    // fixed DesiredAngleY.
    recomputeDesiredBearing(playerUnit);
    if (std::abs(desiredBearing + ship->GetCurrentTurn() * dt) < AutoTurnArrivalAngle) {
        arriveAutoTurn(playerUnit);
        return;
    }
    const GameSettings& settings = engine->GetGameSettings();
    newDesiredTurn =
        AIUnitController::ApplyDesiredBearing(desiredBearing, ship->GetCurrentTurn(), unitClass->TurnAcceleration,
                                              unitClass->GetTurnRate(), settings.ActiveUnitTurnArrivalAggression);
    // The wanted turn approaches the computed one at a limited rate instead of jumping. At a
    // change rate of 60 and a frame of 0.02 s it moves by at most 1.2, so from 0 towards 30 it
    // reaches 1.2 in the first frame.
    if (ship->GetDesiredTurn() != newDesiredTurn)
        ship->SetDesiredTurn(
            moveTowards(ship->GetDesiredTurn(), newDesiredTurn, settings.AIActivePilotTurnChangeRate * dt));
}

void HudScreenUI::arriveAutoTurn(Unit& playerUnit) {
    newDesiredTurn = 0;
    // Both turns are zeroed: with only the wanted one cleared, the ship would still carry its
    // current turn past the heading just reached.
    if (const Ref<ActiveUnitShip> ship = shipOf(playerUnit)) {
        ship->SetDesiredTurn(0);
        ship->SetCurrentTurn(0);
    }
    autoTurnAngularArrived = true;
    // Leaves a pure heading, which also levels any bank left from the turn.
    Transform& transform = playerUnit.GetTransform();
    // The heading kept is the one the ship has now, not DesiredAngleY, so the small error allowed
    // by the arrival angle remains and there is no visible snap in direction.
    transform.SetLocalRotation(Quat::Euler(Vec3(0, Unit::GetYBearing(transform.GetForward()), 0)));
}

// Ends a running turn by making the present heading the wanted one. The ship's desired turn is
// left as it is, for relaxTurn to wind down; with no turn running this does nothing.
void HudScreenUI::ClearAutoTurnDesiredBearing() {
    if (autoTurnAngularArrived)
        return;
    const Ref<Unit> unit = GetPlayerUnit();
    DesiredAngleY = unit ? Unit::GetYBearing(unit->GetTransform().GetForward()) : 0.0f;
    autoTurnAngularArrived = true;
}

// Clears only the ship's wanted turn. A running auto-turn is not ended by this and sets the turn
// again on its next step; ClearAutoTurnDesiredBearing is what ends it.
void HudScreenUI::ClearDesiredTurn() {
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit)
        return;
    if (const Ref<ActiveUnitShip> ship = shipOf(*unit))
        ship->SetDesiredTurn(0);
}

// ---- Pointer ----

void HudScreenUI::TargetSelectLeftButton() {
    // On a mobile device the first touch picks a target; elsewhere the left button sets a course
    // and targeting belongs to the right button.
    if (UI::IsMobileDevice()) {
        const auto touches = Input::GetTouches();
        if (AllowPlayerTargetting && !touches.empty()) {
            const Vec2 position = touches.front().position;
            GetTargetAtMouse(Vec3(position.x, position.y, 0));
        }
        return;
    }
    if (!AllowPlayerSteering)
        return;
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return;
    // The flight plane is y = 0; a ray parallel to it, or pointing away, misses.
    const Ray ray = camera->ScreenPointToRay(Input::GetPointerPosition());
    const std::optional<double> distance = ray.DistanceToPlane(Vec3(), Vec3::Up);
    if (!distance)
        return;
    const Vec3 hit = ray.PointAt(*distance);
    SetAutoTurnDesiredAngleY(Vec3(hit.x, 0, hit.z));
}

void HudScreenUI::TargetSelectRightButton() {
    if (!AllowPlayerTargetting)
        return;
    const Vec2 pointer = Input::GetPointerPosition();
    GetTargetAtMouse(Vec3(pointer.x, pointer.y, 0));
}

// True only when the current target really changed. Hitting the same target again returns false,
// and so does hitting nothing, unless deselecting is allowed, in which case the target is cleared.
bool HudScreenUI::GetTargetAtMouse(const Vec3& touchPosition) {
    if (!TargetInScreenSelector)
        return false;
    const Ref<Unit> found = TargetInScreenSelector->GetTargetAtScreenPos(touchPosition, currentTarget.Get());
    if (found == currentTarget || (!found && !AllowDeselectTargetWithMouse))
        return false;
    SetCurrentTarget(found.Get());
    return true;
}

// ---- Turn indicator ----

void HudScreenUI::updateTurnIndicator(const Unit& playerUnit) {
    if (!TurnSpriteRoot)
        return;
    // The flag is needed beside the threshold, since desiredBearing may still hold a large value
    // from a turn that was cancelled.
    const bool shown = !autoTurnAngularArrived && std::abs(desiredBearing) > TurnSpriteThreshold;
    TurnSpriteRoot->SetActive(shown);
    if (!shown)
        return;
    const Ref<GameObject> sprite = desiredBearing > 0 ? ShipTurnSpriteR : ShipTurnSpriteL;
    const Ref<GameObject> other = desiredBearing > 0 ? ShipTurnSpriteL : ShipTurnSpriteR;
    // The opposite arc is hidden before the missing-sprite return, so a change of side cannot
    // leave the old arc showing.
    if (other)
        other->SetActive(false);
    if (!sprite)
        return;
    sprite->SetActive(true);
    // The arc still to turn: a quarter turn left to go draws a quarter of the ring.
    const Ref<Sprite> picture = turnPictures.Of(*sprite, [&] { return sprite->GetComponent<Sprite>(); });
    if (picture && picture->look.material) {
        Material& material = *picture->look.material;
        // The ring is painted from its shapes on first use; unpainted, the cut would leave a bare wedge of the quad.
        if (material.texture)
            IconPicture::Prepare(*material.texture);
        // The cutoff is the part of the ring left out: a bearing of 45 or -45 gives 1 - 45 / 360 =
        // 0.875, leaving an eighth. The side comes from the choice of sprite, so only the size
        // counts here.
        material.Cutoff = 1 - std::abs(desiredBearing) / 360;
    }
    const Ref<UnitClass> unitClass = playerUnit.GetUnitClass();
    const float scale = (unitClass ? unitClass->GetShieldRingRadius() : 1.0f) * TurnSpriteShieldRingMultiplier;
    Transform& transform = sprite->GetTransform();
    // A mirrored arc stays mirrored, so that one picture serves both turns.
    const float mirror = transform.GetLocalScale().x < 0 ? -1.0f : 1.0f;
    transform.SetLocalScale(Vec3(mirror * scale, scale, scale));
    transform.SetPosition(playerUnit.GetTransform().GetPosition() + TurnSpritePositionOffset);
    // The 90 degrees about x lay the picture flat on the flight plane, and the yaw makes the arc
    // turn with the ship.
    transform.SetLocalRotation(Quat::Euler(Vec3(90, localYaw(playerUnit), 0)));
}

} // namespace gatewake
