#pragma once

#include "ui/framework/ScreenBase.h"

#include <vector>

namespace gatewake {

class Button;
class ScenarioInfo;
class UniverseSelectList;

/// The choice of a prepared universe, which then goes on to the start types.
class UniverseSelectScreen : public ScreenBase {
public:
    Ref<UniverseSelectList> ScenarioList;
    Ref<Button> NextButton;
    /// The universes offered, in this order; missing entries are dropped.
    std::vector<Ref<ScenarioInfo>> AvailableScenarios;

    void Describe(Fields& fields) override;

    /// The universes that the list shows.
    std::vector<Ref<ScenarioInfo>> GetShownScenarios() const;
    /// Opens the start types for the selected universe; nothing without a selection.
    void Next();

protected:
    void awake() override;
    void start() override;
};

} // namespace gatewake
