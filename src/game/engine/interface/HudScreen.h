#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Event.h"

namespace gatewake {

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
};

} // namespace gatewake
