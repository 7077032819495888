#include "game/engine/WorldLifecycle.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

constexpr int SectorCount = 5;

/// An open universe of five sectors begun from the main menu, as the set-up begins one, after the menu has run for
/// a while; and what it holds, as a list of lines that differ wherever two universes do.
class UniverseFromTheSeed : public WorldLifecycle {
protected:
    std::vector<std::string> startAfterTheMenuFor(int frames) {
        const Ref<WorldBase> menu = leaveToMainMenu();
        EXPECT_TRUE(menu && menu->HasInitialised());
        // The menu's universe flies its ships on the game's source; a player's clicks draw from it too.
        RunFrames(frames);
        for (int i = 0; i < frames; ++i)
            Random::Shared().Value();
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Merchant");
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(SectorCount);
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(SectorCount);
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        const Ref<WorldBase> world = waitForWorld("UniverseWorld");
        EXPECT_TRUE(world && world->HasInitialised());
        std::vector<std::string> made;
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        if (!engine)
            return made;
        for (const Ref<Sector>& sector : engine->GetSectors())
            made.push_back(Format("{0} at {1:F1} {2:F1}", sector->Name, sector->MapPosition.x, sector->MapPosition.z));
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetUnitType() == UnitType::Station && unit->GetSector())
                made.push_back(Format("{0} in {1}", unit->GetGameObject().GetName(), unit->GetSector()->Name));
        return made;
    }
};

TEST_F(UniverseFromTheSeed, IsTheSameUniverseHoweverLongThePlayerStayedInTheMenus) {
    Random::Shared().Seed(77);
    const std::vector<std::string> first = startAfterTheMenuFor(1);
    ASSERT_GT(first.size(), static_cast<std::size_t>(SectorCount));
    EXPECT_EQ(startAfterTheMenuFor(240), first);
}

} // namespace
} // namespace gatewake
