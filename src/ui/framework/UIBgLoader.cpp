/*
 * Picks one sky name at random and has the engine load it, on waking or whenever LoadBg is called.
 */
#include "ui/framework/UIBgLoader.h"

#include "game/engine/core/EngineWQD.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIBgLoader);

void UIBgLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("BackgroundMatNames", BackgroundMatNames);
    fields("LoadOnAwake", LoadOnAwake);
}

void UIBgLoader::Awake() {
    if (LoadOnAwake)
        LoadBg();
}

void UIBgLoader::LoadBg() {
    // With no names there is nothing to pick from, so the sky stays as it was.
    if (BackgroundMatNames.empty())
        return;
    const std::string name = CollectionExtensions::GetRandom(BackgroundMatNames);
    Log::Info("Loading sky: {0}", name);
    EngineWQD::LoadSky(name);
}

} // namespace gatewake
