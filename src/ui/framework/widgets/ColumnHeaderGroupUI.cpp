/*
 * Keeps the chosen header and the sort direction, moves the arrow to that header and then lets the
 * derived group sort.
 */
#include "ui/framework/widgets/ColumnHeaderGroupUI.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/ColumnHeaderUI.h"
#include "ui/framework/widgets/RectTransformExtensions.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ColumnHeaderGroupUI);

void ColumnHeaderGroupUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ArrowWidget", ArrowWidget, Optional);
    fields("SortDirection", SortDirection);
}

void ColumnHeaderGroupUI::SelectColumnHeader(ColumnHeaderUI& columnHeader) {
    // A second click on the same header turns 1 into -1 and back, while another header starts
    // again at 1.
    if (selectedHeader == &columnHeader) {
        SortDirection = -SortDirection;
    } else {
        SortDirection = 1;
        SetSelectedHeader(columnHeader);
    }
    RefreshArrow();
    applySort();
}

void ColumnHeaderGroupUI::RefreshArrow() {
    if (!ArrowWidget)
        return;
    ArrowWidget->SetActive(static_cast<bool>(selectedHeader));
    if (!selectedHeader)
        return;
    // The arrow keeps its world pose when it changes parent, so its local position is set anew
    // below.
    ArrowWidget->SetParent(&selectedHeader->GetGameObject(), Keep::WorldPose);
    const Ref<Label> label = selectedHeader->GetLabel();
    const Ref<Widget> labelRect = label ? label->GetComponent<Widget>() : nullptr;
    const double width = labelRect ? RectTransformExtensions::GetWidth(*labelRect) : 0;
    Transform& arrow = ArrowWidget->GetTransform();
    // Half the label's width plus the gap: a label 80 wide puts the arrow at 40 + 20 = 60.
    arrow.SetLocalPosition(Vec3(width * 0.5 + ArrowGap, 0, 0));
    // Mirrored for direction 1, as drawn.
    const Vec3 scale = arrow.GetLocalScale();
    // The absolute value keeps repeated refreshes from flipping the arrow: an x scale of 2 becomes
    // -2 for direction 1 and stays -2 next time.
    arrow.SetLocalScale(Vec3(-SortDirection * std::abs(scale.x), scale.y, scale.z));
}

} // namespace gatewake
