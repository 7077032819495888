#pragma once

#include "game/engine/scenarios/ScenarioInfo.h"
#include "ui/framework/widgets/ItemListItemU.h"

#include <vector>

namespace gatewake {

class Graphic;
class Label;

/// One scenario of a scenario list: its title, a tutorial mark, a lock while locked, and one completion mark per
/// difficulty level reached.
class ScenarioSelectButtonUI : public ItemListItemU<Ref<ScenarioInfo>> {
public:
    Ref<Label> Label;
    Ref<GameObject> TutorialLabel;
    Ref<GameObject> LockedObject;
    /// One per difficulty level, easiest first.
    std::vector<Ref<Graphic>> CompletionImages;

    void Describe(Fields& fields) override;

    void Refresh() override;

private:
    void OnEnable() override;

    void hideCompletionImages();
};

} // namespace gatewake
