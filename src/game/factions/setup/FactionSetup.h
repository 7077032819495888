#pragma once

#include "game/factions/diplomacy/FactionAttitudeSetup.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Faction;

/// The stances a prepared scenario gives a faction toward others at its start. Each entry is applied once and then
/// dropped: the specific ones first, then the global ones.
class FactionSetup : public Component {
public:
    /// Apply the entries at the next frame.
    bool ApplyNow = false;
    std::vector<FactionAttitudeSetupSpecific> Attitudes;
    /// Also apply neutral entries in the other direction.
    bool ForceTwoWay = false;
    std::vector<FactionAttitudeSetupGlobal> GlobalAttitudes;

    void Describe(Fields& fields) override;

    void ApplyAttitudes();

private:
    void Awake() override;
    void Update() override;

    /// The faction on the same object when not set.
    Ref<Faction> sourceFaction;
};

} // namespace gatewake
