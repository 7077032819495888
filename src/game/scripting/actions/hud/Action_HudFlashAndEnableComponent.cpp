/*
 * Shows the chosen HUD components and hands their objects to a temporary blinker. Execute first
 * ends older blinkers if asked, then builds one object that carries both the blinking and the
 * touch check. The time limit or a touch, whichever comes first, destroys that object.
 */
#include "game/scripting/actions/hud/Action_HudFlashAndEnableComponent.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/scripting/actions/hud/DestroyOnScreenTouch.h"
#include "game/util/scene/AnimToggleGameObject.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudFlashAndEnableComponent);

void Action_HudFlashAndEnableComponent::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Components", Components);
    fields("Duration", Duration, NotNegative);
    fields("RemoveExistingFlashComponents", RemoveExistingFlashComponents);
}

void Action_HudFlashAndEnableComponent::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    if (!hud)
        return;
    // Old blinkers go before the new one is made, as the search would otherwise find the new one
    // as well.
    if (RemoveExistingFlashComponents)
        removeExistingFlashers();
    const Ref<GameObject> flasherObject = GameObject::Create(std::string(FlasherName));
    const Ref<AnimToggleGameObject> flasher = flasherObject->AddComponent<AnimToggleGameObject>();
    flasherObject->AddComponent<DestroyOnScreenTouch>();
    DestroyAfter(flasherObject, Duration);
    for (HudComponent component : Components) {
        hud->SetHudComponentVisible(component, true);
        // A component without an object is still switched on above, but there is nothing to blink.
        if (const Ref<GameObject> shown = hud->GetHudComponent(component))
            flasher->TargetGameObjects.push_back(shown);
    }
}

// Takes every active and enabled AnimToggleGameObject that the search finds, whoever made it, and
// destroys the whole object that carries it.
void Action_HudFlashAndEnableComponent::removeExistingFlashers() {
    // Each leaves what it blinked shown as it goes.
    for (const Ref<AnimToggleGameObject>& flasher : Scenes::FindComponents<AnimToggleGameObject>())
        if (flasher && flasher->IsActiveAndEnabled())
            Destroy(Ref<GameObject>(flasher->GetGameObject()));
}

} // namespace gatewake
