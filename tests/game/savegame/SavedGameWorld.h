#pragma once

#include "game/universe/support/Universe.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Random.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gatewake {

/// A running engine with a world and one sector, which a test fills, saves in the current format and loads again
/// into a new engine and world of its own, as a player's load does after the old game is torn down.
class SavedGameWorld : public Universe {
protected:
    static constexpr int ScenarioId = 4100;
    static constexpr double SavedAtTime = 1000;

    void SetUp() override {
        Universe::SetUp();
        addWorld();
        engine->ChangeScenarioElapsedTime(SavedAtTime);
        home = AddSector("Home", 0);
    }

    std::vector<std::uint8_t> Save() {
        BinaryWriter writer;
        SaveGameWriter160().Write(writer, *engine, {});
        return writer.TakeBytes();
    }

    /// Tears the game down and reads the bytes into a new one, which has no sector until the file gives it one.
    void Load(const std::vector<std::uint8_t>& bytes) {
        FrameLoop::Reset();
        Random::Shared().Seed(0);
        Universe::SetUp();
        addWorld();
        BinaryReader reader(bytes);
        SaveGameReader160().Read(reader, *engine);
    }

    void SaveAndLoad() { Load(Save()); }

    /// Where the bytes of a record stand in the file; the size of the file when they do not.
    static std::size_t Find(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& record) {
        return static_cast<std::size_t>(std::search(file.begin(), file.end(), record.begin(), record.end()) -
                                        file.begin());
    }

    /// Writes an int32 over the bytes at `position`, which must stand before any trailer. A changed file no longer
    /// matches the check that its trailer closes with, so the trailer goes, and the reader meets the changed field.
    static void Patch(std::vector<std::uint8_t>& file, std::size_t position, std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            file[position + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        DropTrailer(file);
    }

    static void DropTrailer(std::vector<std::uint8_t>& file) {
        BinaryReader reader(file);
        file.resize(SaveGameTrailer::Find(reader));
    }

    Ref<WorldBase> world;
    Ref<Sector> home;

private:
    void addWorld() {
        // Below a switched-off object, so that nothing of the world starts up by itself.
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        world = GameObject::Create("World", dormant)->AddComponent<WorldBase>();
        world->scenarioInfo = GameObject::Create("Scenario", dormant)->AddComponent<ScenarioInfo>();
        world->scenarioInfo->UniqueId = ScenarioId;
        engine->world = world;
    }
};

} // namespace gatewake
