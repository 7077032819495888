#pragma once

#include "game/scripting/comms/ICommsHandler.h"
#include "platform/core/Object.h"

#include <memory>

namespace gatewake {

class DynamicCommsInitialStage;

/// The comms of a faction AI's pilots, built from the state of the moment rather than authored. A faction AI holds one
/// and points it at the pilot being hailed before each conversation, so it always describes the conversation shown.
class DynamicCommsHandler : public Object, public ICommsHandler {
public:
    DynamicCommsHandler();
    ~DynamicCommsHandler() override;

    Ref<Faction> OwnerFaction;
    Ref<Person> OwnerPilot;

    /// The initial stage, told that this handler owns it; the same stage for every conversation.
    CommsPtr<ICommsStage> GetStage() override;
    void Hide() override {}
    void Show() override {}
    Ref<Faction> GetOwnerFaction() const override { return OwnerFaction; }
    Ref<Person> GetOwnerPilot() const override { return OwnerPilot; }
    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override { isEnabled = value; }

private:
    /// Nothing in the game clears it.
    bool isEnabled = true;
    std::shared_ptr<DynamicCommsInitialStage> initialStage;
};

} // namespace gatewake
