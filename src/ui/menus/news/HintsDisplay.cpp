/*
 * Keeps one hint on show by checking on each frame whether the last one made still exists. When it
 * is gone, a template is picked at random, copied, and placed under HintTransform.
 */
#include "ui/menus/news/HintsDisplay.h"

#include "platform/core/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HintInfo);
GATEWAKE_COMPONENT(HintItem);
GATEWAKE_COMPONENT(HintsDisplay);

void HintInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("UniqueId", UniqueId);
    fields("TimesShown", TimesShown, NotNegative);
}

void HintItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HintInfo", hintInfo, Optional);
}

void HintsDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Prefabs", Prefabs);
    fields("HintTransform", HintTransform);
}

void HintsDisplay::Update() {
    if (!displayedItem)
        showRandomHint();
}

void HintsDisplay::showRandomHint() {
    // Empty entries are removed for good, so that the random index can't land on one.
    std::erase_if(Prefabs, [](const Ref<HintItem>& hint) { return !hint; });
    if (Prefabs.empty() || !HintTransform)
        return;
    const Ref<HintItem> chosen = Prefabs[Random::Cosmetic().Range(0, static_cast<int>(Prefabs.size()))];
    const Transform& templatePose = chosen->GetTransform();
    const Ref<GameObject> made =
        Instantiate(&chosen->GetGameObject(), templatePose.GetPosition(), templatePose.GetRotation());
    // A hint without a widget keeps the template's world position and rotation; one with a widget
    // is laid out anew below.
    made->SetParent(HintTransform, Keep::WorldPose);
    // Fills the place it is shown in, whatever the template's own size.
    if (const Ref<Widget> widget = made->GetComponent<Widget>()) {
        widget->anchors = Anchors{};
        widget->Size = Vec2{0, 0};
        widget->SetPosition(Vec2{0, 0});
    }
    // Keeping the world pose under a scaled parent can change the local scale, so it is set back
    // to 1.
    made->GetTransform().SetLocalScale(Vec3{1, 1, 1});
    made->SetActive(true);
    // Stops Update from making another hint on the next frame.
    displayedItem = made;
}

} // namespace gatewake
