#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class DialogEvent;

/// The dialog events that the game itself raises, on the engine; designers set each one.
class EngineDialogEvents : public Component {
public:
    Ref<DialogEvent> AttackTargetIsDockedEvent;
    Ref<DialogEvent> AttackedByUnfriendly;
    Ref<DialogEvent> AttackedByNeutral;
    Ref<DialogEvent> AttackedByFriendly;
    Ref<DialogEvent> CargoBayFull;
    /// Nothing raises it yet.
    Ref<DialogEvent> CountermeasureDeploy;
    Ref<DialogEvent> Destroyed;
    Ref<DialogEvent> DestroyedTarget;
    Ref<DialogEvent> GotTarget;
    Ref<DialogEvent> HullDamage;
    Ref<DialogEvent> Intercepting;
    Ref<DialogEvent> LostTargetCloaked;
    /// Nothing raises it yet.
    Ref<DialogEvent> MiningFinished;
    Ref<DialogEvent> MissileLock;
    Ref<DialogEvent> PlayerStartDestroyMission;
    Ref<DialogEvent> ShieldsDown;
    Ref<DialogEvent> TakeDamage;
    Ref<DialogEvent> CargoStolenByOther;
    Ref<DialogEvent> CrashedIntoNpcShip;

    void Describe(Fields& fields) override;

    /// The event of that field name; none for another name or an event left unset.
    Ref<DialogEvent> GetByName(std::string_view name) const;
};

} // namespace gatewake
