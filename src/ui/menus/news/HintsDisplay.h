#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

/// What is kept of a hint between showings; the display neither reads nor updates it.
class HintInfo : public Component {
public:
    int UniqueId = -1;
    int TimesShown = 0;
    std::optional<DateTime> LastShown;

    void Describe(Fields& fields) override;
};

/// Marks a hint template, whose content is its own object.
class HintItem : public Component {
public:
    Ref<HintInfo> hintInfo;

    void Describe(Fields& fields) override;
};

/// Shows one hint where a scene places it, chosen at random among its templates, and another whenever the shown one
/// is gone.
class HintsDisplay : public Component {
public:
    std::vector<Ref<HintItem>> Prefabs;
    /// Where the shown hint is placed.
    Ref<GameObject> HintTransform;

    void Describe(Fields& fields) override;

    /// The hint shown now, or none.
    Ref<GameObject> GetDisplayedItem() const { return displayedItem; }

private:
    void Update() override;
    void showRandomHint();

    Ref<GameObject> displayedItem;
};

} // namespace gatewake
