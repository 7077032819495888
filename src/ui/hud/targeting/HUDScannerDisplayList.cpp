#include "ui/hud/targeting/HUDScannerDisplayList.h"

#include "game/universe/units/Unit.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetParts.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerDisplayList);

namespace {
/// Enough to make the scroll view clamp its content, too little to be seen.
constexpr float ScrollNudge = 0.00001f;
} // namespace

void HUDScannerDisplayList::SetItems(std::span<const HUDScannerItemRef> newItems) {
    const std::optional<int> pointed = rowUnderPointer();
    const Ref<Unit> pointedUnit = pointed ? GetActiveItems()[*pointed]->Unit : nullptr;
    ItemListUI::SetItems(newItems);
    const std::optional<double> offset = pointed ? followPointerRow(pointedUnit.Get(), *pointed) : std::nullopt;
    // At once, so that no frame shows another unit under the pointer.
    const Ref<ScrollView> view = scrollView();
    if (view && offset)
        view->SetOffset({view->GetOffset().x, *offset});
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(fixScrollRoutine(offset));
}

void HUDScannerDisplayList::ResetScrollPosition() {
    ItemListUI::ResetScrollPosition();
}

Ref<ScrollView> HUDScannerDisplayList::scrollView() {
    return keptScrollView.Of([&](auto& meet) { return ComponentInParent<ScrollView>(GetGameObject(), meet); });
}

std::optional<int> HUDScannerDisplayList::rowUnderPointer() {
    const std::vector<HUDScannerItemRef>& shown = GetActiveItems();
    const std::vector<Ref<Row>>& rows = GetUIItems();
    for (std::size_t i = 0; i < shown.size() && i < rows.size(); ++i) {
        GameObject* object = rows[i] ? &rows[i]->GetGameObject() : nullptr;
        const Ref<Toggle> toggle =
            object ? rowToggles.Of(*object, [object] { return object->GetComponent<Toggle>(); }) : nullptr;
        if (toggle && shown[i] && shown[i]->Unit && (toggle->IsHovered() || toggle->IsPressed()))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<double> HUDScannerDisplayList::followPointerRow(const Unit* unit, int oldIndex) {
    const Ref<ScrollView> view = scrollView();
    const std::vector<HUDScannerItemRef>& shown = GetActiveItems();
    const std::vector<Ref<Row>>& rows = GetUIItems();
    if (!view || !unit || rows.empty() || !rows[0])
        return std::nullopt;
    int newIndex = -1;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] && shown[i]->Unit.Get() == unit) {
            newIndex = static_cast<int>(i);
            break;
        }
    // A unit that left the list leaves the view where it was.
    if (newIndex < 0 || newIndex == oldIndex)
        return std::nullopt;
    // The rows stand one pitch apart, a row's height and the spacing, as the last layout placed them; measured in the
    // content's space, which the view moves.
    const Ref<Widget> first = PartsOf(rows[0]->GetGameObject()).widget;
    if (!first || !view->Content)
        return std::nullopt;
    double pitch = first->GetRect().height;
    const Ref<Widget> second = rows.size() > 1 && rows[1] ? PartsOf(rows[1]->GetGameObject()).widget : nullptr;
    if (second && second->IsShown()) {
        const Widget& content = *view->Content;
        pitch = std::abs(content.ScreenToLocal(second->GetScreenRect().Centre()).y -
                         content.ScreenToLocal(first->GetScreenRect().Centre()).y);
    }
    return view->GetOffset().y + (newIndex - oldIndex) * pitch;
}

Routine HUDScannerDisplayList::fixScrollRoutine(std::optional<double> offset) {
    co_await NextFrame();
    const Ref<ScrollView> view = scrollView();
    if (!view)
        co_return;
    // The view followed the row under the pointer before the layout had measured the new rows, and is clamped to them
    // now.
    if (offset) {
        view->SetOffset({view->GetOffset().x, *offset});
        co_return;
    }
    if (!view->VerticalBar)
        co_return;
    Scrollbar& bar = *view->VerticalBar;
    const float value = bar.GetValue();
    bar.SetValue(value < 1 ? value + ScrollNudge : value - ScrollNudge);
}

} // namespace gatewake
