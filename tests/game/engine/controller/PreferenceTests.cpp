/*
 * Checks how stored preferences turn into usable settings. PreferenceKeys reads single values with
 * a fallback and an optional range, and the autosave and sandbox settings read and write whole
 * groups of them. Both settings classes take an object with the defaults in ApplyPlayerPrefs, and
 * SavePlayerPrefs writes their current fields back under the same keys. The preference store is
 * shared state, so a test of absent keys depends on nothing having stored them before.
 */
#include "support/TestSupport.h"

#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "platform/host/Preferences.h"

#include <cmath>
#include <limits>

namespace gatewake {

namespace {

constexpr std::string_view Key = "test_value";

TEST(PreferenceKeys, FloatsThatAreNoNumberTakeTheDefaultAndOthersAreClampedToTheirRange) {
    struct Case {
        // Empty means that the key is not stored at all, which is a different case from a stored
        // value that is no number.
        std::optional<float> stored;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The infinities take the default of 18 and are not clamped to an end of the range. Only
    // finite values are clamped: 30 goes to the maximum, 1 to the minimum, and 10 stays as it is.
    for (const Case& c :
         {Case{std::nullopt, 18}, Case{nan, 18}, Case{infinity, 18}, Case{-infinity, 18},
          Case{30, PreferenceKeys::MaxTiltSensitivity}, Case{1, PreferenceKeys::MinTiltSensitivity}, Case{10, 10}}) {
        // Clears what the previous case stored, so that an empty case really reads an absent key.
        Preferences::DeleteAll();
        if (c.stored)
            Preferences::SetFloat(Key, *c.stored);
        EXPECT_EQ(PreferenceKeys::GetFloat(Key, PreferenceKeys::DefaultTiltSensitivity,
                                           PreferenceKeys::MinTiltSensitivity, PreferenceKeys::MaxTiltSensitivity),
                  c.expected)
            << (c.stored ? *c.stored : -1);
    }

    // The call without a range still has to replace a value that is no number.
    Preferences::SetFloat(Key, nan);
    EXPECT_EQ(PreferenceKeys::GetFloat(Key, 0.25f), 0.25f);
}

TEST(PreferenceKeys, BooleansAreTrueAboveZero) {
    for (const auto& [stored, expected] : {std::pair{1, true}, {2, true}, {0, false}, {-1, false}}) {
        Preferences::SetInt(Key, stored);
        // The fallback is the opposite of the expected result, so a read that ignored the stored
        // number would fail.
        EXPECT_EQ(PreferenceKeys::GetBool(Key, !expected), expected) << stored;
    }
    Preferences::DeleteKey(Key);
    EXPECT_TRUE(PreferenceKeys::GetBool(Key, true));

    PreferenceKeys::SetBool(Key, true);
    EXPECT_EQ(Preferences::GetInt(Key), 1);
}

/// The controller's copy and the template it came from, which gives the defaults.
class AutoSavePreferences : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("AutoSave");
        defaults = object->AddComponent<AutoSaveSettings>();
        defaults->AutoSaveOnWormholeExit = false;
        // Differs from the 15 minutes of untouched settings, so a value taken from the template
        // can be told from one the copy had all along.
        defaults->AutoSaveAfterDurationMinutes = 20;
        copy = object->AddComponent<AutoSaveSettings>();
    }

    Ref<GameObject> object;
    Ref<AutoSaveSettings> defaults;
    Ref<AutoSaveSettings> copy;
};

TEST_F(AutoSavePreferences, AbsentKeysTakeTheTemplatesValues) {
    // Starts the copy with the opposite of the template's value, so the true below shows that
    // applying overwrites the field even without a stored key.
    copy->AutoSaveOnDocking = false;
    copy->ApplyPlayerPrefs(*defaults);

    EXPECT_TRUE(copy->AutoSaveOnDocking);
    EXPECT_FALSE(copy->AutoSaveOnWormholeExit);
    EXPECT_TRUE(copy->AutoSaveAfterDuration);
    EXPECT_EQ(copy->AutoSaveAfterDurationMinutes, 20);
}

TEST_F(AutoSavePreferences, SavedValuesReadBack) {
    // Each of the four values differs from the template's, so none of them can pass by falling
    // back: docking false against true, wormhole exit true against false, the timer false against
    // true, and 45 minutes against 20.
    copy->AutoSaveOnDocking = false;
    copy->AutoSaveOnWormholeExit = true;
    copy->AutoSaveAfterDuration = false;
    copy->AutoSaveAfterDurationMinutes = 45;
    copy->SavePlayerPrefs();

    // A fresh component does the reading, so the values can come only from the store and not from
    // fields left over in the copy.
    const Ref<AutoSaveSettings> read = object->AddComponent<AutoSaveSettings>();
    read->ApplyPlayerPrefs(*defaults);
    EXPECT_FALSE(read->AutoSaveOnDocking);
    EXPECT_TRUE(read->AutoSaveOnWormholeExit);
    EXPECT_FALSE(read->AutoSaveAfterDuration);
    EXPECT_EQ(read->AutoSaveAfterDurationMinutes, 45);
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::AutoSaveOnWormholeExit), 1);
}

TEST_F(AutoSavePreferences, TooFewStoredMinutesTakeTheTemplatesValue) {
    // A timed autosave every frame would overwrite every slot.
    for (const auto& [stored, expected] : {std::pair{0, 20}, {-5, 20}, {1, 1}, {90, 90}}) {
        Preferences::SetInt(PreferenceKeys::AutoSaveAfterDurationMinutes, stored);
        copy->ApplyPlayerPrefs(*defaults);
        EXPECT_EQ(copy->AutoSaveAfterDurationMinutes, expected) << stored;
    }
}

/// Open-universe choices with three sector counts, of which the second is proposed.
class SandboxPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> object = GameObject::Create("Sandbox");
        settings = object->AddComponent<SandboxSettings>();
        for (int i = 0; i < 3; ++i)
            settings->SectorCounts.push_back(object->AddComponent<SandboxSectorCount>());
        // The default is a reference to one of the choices, not a number. The proposed index
        // follows from its place in the list, here 1.
        settings->DefaultSectorCount = settings->SectorCounts[1];
        settings->DefaultDiscoverAllSectors = true;
        player = object->AddComponent<SandboxPlayerSettings>();
    }

    Ref<SandboxSettings> settings;
    Ref<SandboxPlayerSettings> player;
};

TEST_F(SandboxPreferences, AbsentKeysProposeTheDefaultChoices) {
    player->ApplyPlayerPrefs(*settings);
    EXPECT_EQ(player->NumSectorsIndex, 1);
    EXPECT_TRUE(player->DiscoverAllSectors);
}

TEST_F(SandboxPreferences, AStoredIndexIsClampedToTheChoices) {
    // Three choices allow the indices 0 to 2, so 7 becomes 2 and -3 becomes 0. Unlike the autosave
    // minutes, an index out of range goes to the nearest end and not to the default, which would
    // be 1.
    for (const auto& [stored, expected] : {std::pair{2, 2}, {7, 2}, {-3, 0}}) {
        Preferences::SetInt(PreferenceKeys::SandboxNumSectors, stored);
        player->ApplyPlayerPrefs(*settings);
        EXPECT_EQ(player->NumSectorsIndex, expected) << stored;
    }

    // An empty list has no valid index to clamp to. The -3 of the last pass is still stored, and
    // the result has to be 0 without a default to look up.
    settings->SectorCounts.clear();
    settings->DefaultSectorCount = nullptr;
    player->ApplyPlayerPrefs(*settings);
    EXPECT_EQ(player->NumSectorsIndex, 0);
}

TEST_F(SandboxPreferences, SavedChoicesReadBack) {
    player->NumSectorsIndex = 2;
    player->DiscoverAllSectors = false;
    player->SavePlayerPrefs();

    // Both fields are set away from the saved values, so that applying has to bring them back from
    // the store.
    player->NumSectorsIndex = 0;
    player->DiscoverAllSectors = true;
    player->ApplyPlayerPrefs(*settings);
    EXPECT_EQ(player->NumSectorsIndex, 2);
    EXPECT_FALSE(player->DiscoverAllSectors);
}

TEST(SandboxSettings, ADefaultOutsideTheChoicesIsAContentFault) {
    // B exists as a child, so the reference itself can be resolved. The fault is that SectorCounts
    // lists only A, and it has to surface while loading and not when a player opens the choices.
    EXPECT_THROW(LoadYaml("SandboxSettings: {SectorCounts: [A], DefaultSectorCount: B}\n"
                          "children:\n"
                          "  - {name: A, SandboxSectorCount: {}}\n"
                          "  - {name: B, SandboxSectorCount: {}}\n"),
                 ContentError);
}

} // namespace

} // namespace gatewake
