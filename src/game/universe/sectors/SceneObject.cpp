/*
 * Moves an object between sectors and keeps its cached active flag and its transform parent in
 * step with the move. The flag is worked out on request, so a change of the engine's active sector
 * reaches it only when something calls `UpdateIsInActiveSector` or sets the flag directly.
 */
#include "game/universe/sectors/SceneObject.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Resting.h"

namespace gatewake {

void SceneObject::SetSector(Sector* value) {
    if (sector == value)
        return;
    // Holds the old sector through the hook below, since the assignment drops this object's own
    // reference to it.
    const Ref<Sector> oldSector = sector;
    sector = value;
    UpdateIsInActiveSector();
    OnUpdateParent();
    OnSectorChanged(oldSector.Get());
}

void SceneObject::SetIsInActiveScene(bool value) {
    isInActiveSector = value;
    // What rested outside the active sector has its turn again.
    if (isInActiveSector)
        WakeInHook(*this, FrameHook::Update);
}

void SceneObject::UpdateIsInActiveSector() {
    SetIsInActiveScene(CalculateIsInActiveScene());
}

bool SceneObject::CalculateIsInActiveScene() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return sector && engine && engine->GetActiveSector() == sector;
}

void SceneObject::OnSectorChanged(Sector*) {}

void SceneObject::OnUpdateParent() {
    if (IsDoomed())
        return;
    const Ref<GameObject> parent = sector ? Ref<GameObject>(sector->GetGameObject()) : Ref<GameObject>();
    GetGameObject().SetParent(parent, Keep::WorldPose);
}

} // namespace gatewake
