#include "ui/hud/targeting/HUDScannerDisplayList.h"

#include "platform/widgets/ScrollView.h"

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerDisplayList);

namespace {
/// Enough to make the scroll view clamp its content, too little to be seen.
constexpr float ScrollNudge = 0.00001f;
} // namespace

void HUDScannerDisplayList::SetItems(std::span<const HUDScannerItemRef> newItems) {
    ItemListUI::SetItems(newItems);
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(fixScrollRoutine());
}

void HUDScannerDisplayList::ResetScrollPosition() {
    ItemListUI::ResetScrollPosition();
}

Routine HUDScannerDisplayList::fixScrollRoutine() {
    co_await NextFrame();
    const Ref<ScrollView> view = VarnObjectHelper::FindInParentsOrSelf<ScrollView>(&GetGameObject());
    if (!view || !view->VerticalBar)
        co_return;
    Scrollbar& bar = *view->VerticalBar;
    const float value = bar.GetValue();
    bar.SetValue(value < 1 ? value + ScrollNudge : value - ScrollNudge);
}

} // namespace gatewake
