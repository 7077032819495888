#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ColumnHeaderGroupUI;
class Label;

/// One sortable column header.
class ColumnHeaderUI : public Component {
public:
    Ref<ColumnHeaderGroupUI> HeaderGroup;
    /// Selected in its group when started, without a sort.
    bool StartSelected = false;

    void Describe(Fields& fields) override;

    Ref<Label> GetLabel() const { return label; }
    void OnClick();

private:
    void Awake() override;
    void Start() override;

    Ref<Label> label;
};

} // namespace gatewake
