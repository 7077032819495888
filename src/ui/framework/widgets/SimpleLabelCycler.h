#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Label;

/// Shows one of several labels at a time.
class SimpleLabelCycler : public Component {
public:
    int CurIndex = 0;
    std::vector<Ref<Label>> Labels;

    void Describe(Fields& fields) override;

    /// None when the index lies outside the labels.
    Ref<Label> GetCurrentLabel() const;
    /// Moves by `step`, wrapping at the ends.
    void CycleLabel(int step);

private:
    void Awake() override;
};

} // namespace gatewake
