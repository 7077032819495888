#pragma once

#include "game/scripting/comms/CommsPtr.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Faction;
class ICommsStage;
class Person;

/// A party that the player can talk to over comms: an authored dialog or a faction AI's dynamic comms. Handlers are
/// `Object`s, held by `Ref<ICommsHandler>`.
class ICommsHandler {
public:
    virtual ~ICommsHandler() = default;

    /// The stage with which a conversation with this party starts; none when there is nothing to say.
    virtual CommsPtr<ICommsStage> GetStage() = 0;
    /// The comms screen has left this handler's stages.
    virtual void Hide() = 0;
    /// The comms screen has made one of this handler's stages current.
    virtual void Show() = 0;
    /// The faction that speaks.
    virtual Ref<Faction> GetOwnerFaction() const = 0;
    /// The pilot who speaks.
    virtual Ref<Person> GetOwnerPilot() const = 0;
    /// Whether the party may be hailed now.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
};

} // namespace gatewake
