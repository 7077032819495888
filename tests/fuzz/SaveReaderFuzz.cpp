// Feeds any bytes to the save reader. A file that does not read must end in a load error: any other exception, a
// crash, a hang or a sanitizer report is a fault of the reader.

#include "SmallWorldLoad.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/support/TestSettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/worldgen/modes/UniverseWorld.h"
#include "platform/content/Resources.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <stdexcept>
#include <unordered_set>

namespace gatewake {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// The scenario of the open universe, whose saves seed the corpus.
constexpr std::string_view ScenarioPath = "Prefabs/WorldData/ScenarioInfos/Universe";
constexpr std::string_view EngineScenePath = "Scenes/engine_scene";

/// The content and a game controller, made once for every input: what a world finds in place when a load begins.
class Game {
public:
    Game() {
        // The reader logs what it drops; thousands of inputs a second are no one's to read.
        Log::SetSink([](LogLevel, const std::string&) {});
        if (!Resources::Mount(Resources::GetDefaultFolder()) ||
            !Resources::Mount(std::filesystem::path(GATEWAKE_TEST_CONTENT_FOLDER) / "Sectors")) {
            std::fprintf(stderr, "save reader: no content\n");
            std::abort();
        }
        headless = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
        const Ref<GameObject> dormant = GameObject::Create("Controller");
        dormant->SetActive(false);
        const Ref<GameController> controller = dormant->AddComponent<GameController>();
        controller->gameSettings = MakeTestGameSettings();
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        dormant->SetActive(true);
        FrameLoop::RunFrame(FrameSeconds);
        scenario = Resources::Load<ScenarioInfo>(ScenarioPath);
        const Ref<GameObject> engineScene = Resources::Load(EngineScenePath);
        engineTemplate = engineScene ? engineScene->Find("Engine") : nullptr;
        if (!scenario || !engineTemplate) {
            std::fprintf(stderr, "save reader: no open universe or engine in the content\n");
            std::abort();
        }
        for (const Ref<GameObject>& root : Scenes::GetRoots())
            kept.insert(root.Get());
    }

    /// The screens stand in for those of a window; it keeps every request that an engine made of them.
    Ref<HeadlessUIController> headless;
    Ref<ScenarioInfo> scenario;
    /// The engine that every world scene loads beside itself, with its catalogues, names, navigation and economy.
    Ref<GameObject> engineTemplate;
    /// What outlives every input.
    std::unordered_set<const GameObject*> kept;
};

/// An engine with its catalogues, an open universe's world that does not start by itself and a local player, as a
/// world holds them when its load begins; everything that the input made goes with it.
class SmallWorld {
public:
    explicit SmallWorld(Game& game) : game(game) {
        Random::Shared().Seed(0);
        const Ref<GameObject> engineObject = InstantiateInactive(game.engineTemplate);
        engine = engineObject->GetComponent<EngineWQD>();
        // What only a new game's seeding uses: the pools of shots and effects and the caches of fits, which would
        // be most of the time.
        engine->Pooler = nullptr;
        engine->CompatibleComponentCacher = nullptr;
        engineObject->SetActive(true);
        // The engine reads its catalogues as it starts.
        FrameLoop::RunFrame(FrameSeconds);
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        world = GameObject::Create("World", dormant)->AddComponent<UniverseWorld>();
        world->scenarioInfo = game.scenario;
        engine->world = world;
        const Ref<GameObject> playerObject = GameObject::Create("Player", dormant);
        const Ref<Person> person = playerObject->AddComponent<Person>();
        person->Init();
        person->SetEngine(engine.Get());
        engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
    }

    SmallWorld(const SmallWorld&) = delete;

    ~SmallWorld() {
        for (const Ref<GameObject>& root : Scenes::GetRoots())
            if (!game.kept.contains(root.Get()))
                DestroyImmediate(root);
        // The engine's requests for its screens go with it, so that an input frees all that it allocated: libFuzzer
        // looks for a leak, at the cost of a search of the whole heap, after every input that does not.
        game.headless->GetHeadlessNavigator()->Requests.clear();
    }

    /// As `EngineIO::Load` reads a file: the version picks the reader, which reads the whole file from its start.
    void Load(std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        const std::unique_ptr<ISaveGameReader> gameReader =
            EngineIO::GetReader(BinaryReaderExtensions::ReadVersion(reader));
        if (!gameReader)
            throw std::runtime_error("Unable to load save game. No compatible reader found");
        reader.SetPosition(0);
        gameReader->Read(reader, *engine);
    }

    /// A world that loaded lives for a frame, so that nonsense that read as a game shows itself.
    void Live() { FrameLoop::RunFrame(FrameSeconds); }

private:
    Game& game;
    Ref<EngineWQD> engine;
    Ref<WorldBase> world;
};

} // namespace

LoadOutcome LoadInSmallWorld(std::span<const std::uint8_t> bytes, std::string* refusal) {
    static Game game;
    SmallWorld world(game);
    try {
        world.Load(bytes);
    } catch (const std::runtime_error& error) {
        if (refusal)
            *refusal = error.what();
        return LoadOutcome::Refused;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "save reader: a load ended in %s\n", error.what());
        std::abort();
    }
    world.Live();
    return LoadOutcome::Loaded;
}

} // namespace gatewake

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gatewake::LoadInSmallWorld(std::span(data, size));
    return 0;
}
