/*
 * Loads the scene named in TargetScene alone when the OnClick operation runs; Describe() exposes
 * both the name and the operation by string key.
 */
#include "ui/framework/SceneTargetButton.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

GATEWAKE_COMPONENT(SceneTargetButton);

void SceneTargetButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TargetScene", TargetScene);
    fields.Operation("OnClick", [this] { OnClick(); });
}

void SceneTargetButton::OnClick() {
    if (!TargetScene.empty())
        Scenes::Load(TargetScene, SceneMode::Alone);
}

} // namespace gatewake
