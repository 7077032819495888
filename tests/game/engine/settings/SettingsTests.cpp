/*
 * Checks the game's settings template against expected values, then the choice of a wealth level
 * and the comparison of versions. The first test mounts the real content and follows the
 * template's references to its settings objects; the other two build all they need in code.
 */
#include "support/TestSupport.h"

#include "game/engine/controller/Version.h"
#include "game/engine/controller/Versioning.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/engine/settings/WealthLevels.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "platform/content/Resources.h"

namespace gatewake {

namespace {

constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";

TEST(GameSettingsTemplate, LoadsWithTheRecordsDefaultsAndItsSettingsObjects) {
    MountContent();
    const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath);
    ASSERT_TRUE(settings);
    // Made without a scene object, only to supply the values that the class itself starts with.
    // Fields compared with it must not be changed by the template.
    const GameSettings defaults;

    EXPECT_EQ(settings->DefaultScenarioStartDate, DateTime(2235, 11, 16));
    // Wrecks as well, or nothing could be salvaged.
    EXPECT_EQ(settings->TractorableUnitTypes, UnitType::Ship | UnitType::Cargo | UnitType::Debris);
    EXPECT_EQ(settings->TargetSpeakingActiveColor, defaults.TargetSpeakingActiveColor);
    EXPECT_EQ(settings->AutoRepairHealthPointsRestored, defaults.AutoRepairHealthPointsRestored);
    EXPECT_EQ(settings->AILostCloakedTargetCoolDownTime, 240);
    EXPECT_EQ(settings->CargoPlayerEjectedLifetime, 600);
    // The dock screens exist, so the player may dock.
    EXPECT_TRUE(settings->AllowPlayerDock);
    // Without these the game cannot be played.
    EXPECT_TRUE(settings->ShowMissionMsgs);
    EXPECT_TRUE(settings->ShowObjectiveMsgs);

    // An assertion, because the next check follows this reference and must not run if it is empty.
    ASSERT_TRUE(settings->performanceSettings);
    EXPECT_EQ(settings->performanceSettings->TimeBetweenFactionUpdates,
              PerformanceSettings().TimeBetweenFactionUpdates);
    EXPECT_FALSE(settings->debugSettings->IgnoreDockingDistance);
    EXPECT_EQ(settings->autoSaveSettings->AutoSaveAfterDurationMinutes, 15);
    EXPECT_EQ(settings->universeBoundsSettings->GetSectorSizeOverTwo(), 8000);
    EXPECT_TRUE(settings->DefaultWorldPermissions->AllowSaving);
    EXPECT_TRUE(settings->sandboxPlayerSettings);

    const SandboxSettings& sandbox = *settings->sandboxSettings;
    // Stops on a negative index, before the lines below follow the default sector count.
    ASSERT_GE(sandbox.GetDefaultSectorCountIndex(), 0);
    EXPECT_EQ(sandbox.DefaultSectorCount->MinCount, 8);
    EXPECT_EQ(sandbox.DefaultSectorCount->MaxCount, 12);
    EXPECT_FALSE(settings->wealthLevels->Levels.empty());
    EXPECT_FALSE(settings->PowerLevels->Levels.empty());
}

TEST(WealthLevels, AValueTakesTheFirstLevelThatReachesItOrTheLast) {
    const Ref<GameObject> object = GameObject::Create("Wealth");
    const Ref<WealthLevels> levels = object->AddComponent<WealthLevels>();
    // With no levels at all the answer is an empty text.
    EXPECT_EQ(levels->GetDescription(100), "");

    // Added in rising order of limit. The first level that reaches a value wins, so with Rich
    // placed first even 100 credits would be rich.
    for (const auto& [limit, text] : {std::pair{1000, "Poor"}, {10000, "Comfortable"}, {100000, "Rich"}}) {
        const Ref<WealthLevel> level = object->AddComponent<WealthLevel>();
        level->CreditLimit = limit;
        level->Description = text;
        levels->Levels.push_back(level);
    }
    // Limits are inclusive: 1000 is still Poor and 1001 is Comfortable. A debt falls under the
    // first limit, while 5,000,000,000 exceeds them all and takes the last level. That value does
    // not fit in 32 bits, hence the 64-bit type.
    for (const auto& [credits, expected] : {std::pair<std::int64_t, std::string>{-50, "Poor"},
                                            {1000, "Poor"},
                                            {1001, "Comfortable"},
                                            {100000, "Rich"},
                                            {5'000'000'000, "Rich"}})
        EXPECT_EQ(levels->GetDescription(credits), expected) << credits;
}

TEST(Versioning, TheGameIsAheadOfTheSaveFormatAndWritesAllFourParts) {
    EXPECT_EQ(Versioning::version.ToString(), "1.6.1.0");
    EXPECT_GT(Versioning::version, (Version{1, 6, 0}));
    EXPECT_LT((Version{1, 5, 9, 9}), (Version{1, 6, 0}));
}

} // namespace

} // namespace gatewake
