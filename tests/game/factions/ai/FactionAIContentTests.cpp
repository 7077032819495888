/*
 * Checks, for each faction kind the running engine lists, that a faction put together by hand ends
 * up with an AI and usable settings. The fixture starts a world first, which supplies the engine
 * and its list of type infos. Each pass then builds one faction, has it create its AI, compares
 * the AI's links and the group sizes, and destroys the faction before the next kind.
 */
#include "game/engine/RunningWorld.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "platform/core/Enum.h"

namespace gatewake {
namespace {

class FactionAIContent : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
    }
};

TEST_F(FactionAIContent, EveryFactionKindGetsAnAIOfItsTemplateWithSettingsThatKeepTheUniverseGoing) {
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(engine->GetFactionTypes().empty());
    for (const Ref<FactionTypeInfo>& info : engine->GetFactionTypes()) {
        ASSERT_TRUE(info);
        const std::string kind = EnumName(info->factionType);
        const Ref<Faction> faction = GameObject::Create(kind)->AddComponent<Faction>();
        faction->factionType = info->factionType;
        faction->SetEngine(engine.Get());
        faction->CreateOrInitFactionAI();
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        ASSERT_TRUE(ai) << kind;
        EXPECT_EQ(ai->GetFaction(), faction) << kind;
        EXPECT_EQ(ai->GetFactionTypeInfo(), info) << kind;
        const Ref<FactionAISettings> settings = faction->AISettings;
        ASSERT_TRUE(settings) << kind;
        EXPECT_GE(settings->MaxGroupUnitCount, settings->MinGroupUnitCount) << kind;
        EXPECT_GE(settings->MinGroupUnitCount, 1) << kind;
        // Kinds with no column of names are freelancers of one ship.
        const bool freelancer = info->factionType == FactionType::EquipmentDealer ||
                                info->factionType == FactionType::Mercenary || info->factionType == FactionType::Outlaw;
        if (freelancer)
            EXPECT_TRUE(settings->PreferSingleShip) << kind;
        // Together with the two size checks above, this pins the minimum and the maximum of such
        // kinds to 1.
        if (settings->PreferSingleShip)
            EXPECT_EQ(settings->MaxGroupUnitCount, 1) << kind;
        faction->SafeDestroy();
    }
}

} // namespace
} // namespace gatewake
