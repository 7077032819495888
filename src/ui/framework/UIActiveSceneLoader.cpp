/*
 * Waking loads one randomly chosen scene resource and may then turn the main camera; calling
 * LoadBg directly loads without touching the camera.
 */
#include "ui/framework/UIActiveSceneLoader.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIActiveSceneLoader);

void UIActiveSceneLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("LoadOnAwake", LoadOnAwake);
    fields("RandomCameraRot", RandomCameraRot);
    fields("SceneResourceNames", SceneResourceNames);
}

void UIActiveSceneLoader::Awake() {
    // Returning here also skips the camera turn, so RandomCameraRot has no effect on its own.
    if (!LoadOnAwake)
        return;
    LoadBg();
    if (!RandomCameraRot)
        return;
    // Reached even when the name list was empty and nothing loaded.
    if (const Ref<GameController> controller = GameController::GetInstance())
        if (const Ref<Camera> camera = controller->GetMainCamera())
            camera->GetTransform().SetRotation(Random::Cosmetic().Rotation());
}

void UIActiveSceneLoader::LoadBg() {
    if (SceneResourceNames.empty())
        return;
    const std::string name = CollectionExtensions::GetRandom(SceneResourceNames);
    Log::Info("UIActiveSceneLoader: Loading active scene resource: {0}", name);
    // Keeps only the latest load; a call with an empty list returns earlier and leaves the
    // previous reference in place.
    loadedSceneData = EngineWQD::LoadAndCreateActiveScene(name);
}

} // namespace gatewake
