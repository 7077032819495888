#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ColumnHeaderUI;

/// The sortable column headers above a list: a click picks the sort column or reverses its direction, and an arrow
/// stands beside the chosen header. A derived group sorts its list.
class ColumnHeaderGroupUI : public Component {
public:
    Ref<GameObject> ArrowWidget;
    /// 1 or -1.
    int SortDirection = 1;

    /// Canvas pixels between the end of the header's label and the arrow.
    static constexpr double ArrowGap = 20;

    void Describe(Fields& fields) override;

    Ref<ColumnHeaderUI> GetSelectedHeader() const { return selectedHeader; }
    /// Only stores.
    void SetSelectedHeader(Ref<ColumnHeaderUI> header) { selectedHeader = header; }
    void SelectColumnHeader(ColumnHeaderUI& columnHeader);
    void RefreshArrow();

protected:
    /// Sorts from `GetSelectedHeader()` and `SortDirection`.
    virtual void applySort() {}

private:
    Ref<ColumnHeaderUI> selectedHeader;
};

} // namespace gatewake
