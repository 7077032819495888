#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "game/engine/interface/HudComponent.h"
#include "platform/core/Event.h"

namespace gatewake {

class GameObject;
class SpeechModel;
class Unit;

/// The in-flight screen, as the game drives it. No world initialises without one, so a headless run supplies its own.
class HudScreen : public EngineScreen {
public:
    /// The HUD and the target before.
    Event<HudScreen&, Ref<Unit>> CurrentTargetChanged;

    virtual Ref<Unit> GetCurrentTarget() const = 0;
    /// Moves the target displays, the follow camera and the player's turrets to the new target, which may be none.
    virtual void SetCurrentTarget(Unit* target) = 0;
    /// Unless the auto-turn has arrived, makes the player unit's heading its goal and marks it arrived.
    virtual void ClearAutoTurnDesiredBearing() = 0;
    /// While hidden, keeps the scanner's automatic targeting going for the player's unit.
    virtual void UpdateInactive() = 0;
    /// Whether the in-flight menus close by themselves.
    virtual void SetAutoCloseMenu(bool autoClose) = 0;
    virtual bool GetLockCameraToTarget() const = 0;
    virtual void SetLockCameraToTarget(bool lock) = 0;
    /// The unit is among those the HUD's scanner has found.
    virtual bool IsUnitInScanCache(const Unit& unit) const = 0;
    /// Empties the scanner's list of found units.
    virtual void ClearScanTargetCache() = 0;
    /// The speech box of pilot chatter; may be none.
    virtual Ref<SpeechModel> GetSpeechModel() const = 0;
    /// Ignored when the source is cloaked or docked or the player is docked; otherwise the player is in combat, and
    /// a warning shows at most once an interval.
    virtual void NotifyPlayerTargettedByAI(Unit& sourceUnit) = 0;

    // What scripted scenarios and the engine switch on the HUD. A stand-in without a flight view may keep the
    // defaults, which accept everything and show nothing.

    /// Writes none.
    void ClearTarget() { SetCurrentTarget(nullptr); }
    /// Zeroes the turn command of the player's ship while it flies in the sector.
    virtual void ClearDesiredTurn() {}
    /// Finds the tractor beam of the player's ship again, after a component was installed or removed.
    virtual void UpdateTractorTurretRef() {}
    /// Lists the turrets of the player's ship again, after a component was installed or removed.
    virtual void RefreshTurretGrid() {}
    /// Distance from the player's ship to the target when it was last measured.
    virtual float GetLastDistToTarget() const { return 0; }

    /// The keys, tilt, pointer and turn buttons steer the player's ship.
    virtual bool GetAllowPlayerSteering() const { return true; }
    virtual void SetAllowPlayerSteering(bool /*allow*/) {}
    /// Pointer selection and automatic picking of targets.
    virtual bool GetAllowPlayerTargetting() const { return true; }
    virtual void SetAllowPlayerTargetting(bool /*allow*/) {}
    /// The throttle keys and controls.
    virtual bool GetAllowPlayerThrottle() const { return true; }
    virtual void SetAllowPlayerThrottle(bool /*allow*/) {}

    /// The object that shows the element, or none.
    virtual Ref<GameObject> GetHudComponent(HudComponent /*component*/) const { return nullptr; }
    /// Does nothing for an element without an object.
    virtual void SetHudComponentVisible(HudComponent /*component*/, bool /*visible*/) {}
};

} // namespace gatewake
