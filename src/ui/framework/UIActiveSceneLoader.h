#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class ActiveSectorData;

/// Puts the scenery of a sector, picked at random among several, behind a menu.
class UIActiveSceneLoader : public Component {
public:
    bool LoadOnAwake = true;
    /// Turns the main camera at random after loading.
    bool RandomCameraRot = false;
    std::vector<std::string> SceneResourceNames;

    void Describe(Fields& fields) override;

    /// None when nothing was loaded.
    Ref<ActiveSectorData> GetLoadedSceneData() const { return loadedSceneData; }
    void LoadBg();

private:
    void Awake() override;

    Ref<ActiveSectorData> loadedSceneData;
};

} // namespace gatewake
