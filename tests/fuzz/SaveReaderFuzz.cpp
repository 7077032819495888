// Feeds any bytes to the save reader. A file that does not read must end in a load error: any other exception, a
// crash, a hang or a sanitizer report is a fault of the reader.

#include "SmallWorldLoad.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/factions/Faction.h"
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
#include <vector>

namespace gatewake {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// The scenario of the open universe, whose saves seed the corpus.
constexpr std::string_view ScenarioPath = "Prefabs/WorldData/ScenarioInfos/Universe";
constexpr std::string_view EngineScenePath = "Scenes/engine_scene";

/// Every object below `object`, itself included.
void collectTree(const GameObject& object, std::unordered_set<const GameObject*>& into) {
    into.insert(&object);
    for (int i = 0; i < object.GetChildCount(); ++i)
        if (const Ref<GameObject> child = object.GetChild(i))
            collectTree(*child, into);
}

/// Destroys an object that an input made. The engine forgets most things as they are destroyed; factions, patrol
/// paths and objectives it forgets only when they leave it, since in a game they go with the engine.
void destroyMade(const Ref<GameObject>& object) {
    for (const Ref<Faction>& faction : object->GetComponentsInChildren<Faction>(Inactive::Include))
        faction->SafeDestroy();
    for (const Ref<AIPatrolPath>& path : object->GetComponentsInChildren<AIPatrolPath>(Inactive::Include))
        path->SetEngine(nullptr);
    for (const Ref<AIObjective>& objective : object->GetComponentsInChildren<AIObjective>(Inactive::Include))
        objective->SetEngine(nullptr);
    DestroyImmediate(object);
}

/// Destroys every object below `object` that is not in `kept`; what is kept may hold what is not.
void destroyAllBut(const GameObject& object, const std::unordered_set<const GameObject*>& kept) {
    for (const Ref<GameObject>& child : object.GetChildren()) {
        if (!child)
            continue;
        if (kept.contains(child.Get()))
            destroyAllBut(*child, kept);
        else
            destroyMade(child);
    }
}

/// Drops the entries of objects that have gone and gives the list's memory back.
template <typename T>
void pruneToLiving(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
    list.shrink_to_fit();
}

/// The content, a game controller and one engine with its catalogues, names, navigation and economy, made once for
/// every input: what a world finds in place when a load begins. Between two inputs, `Reset` takes away everything
/// that a load made, whether it failed or not, so that each input meets the engine as the first one did and frees
/// all that it allocated: libFuzzer looks for a leak, at the cost of a search of the whole heap, after every input
/// that does not.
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
        const Ref<GameObject> engineTemplate = engineScene ? engineScene->Find("Engine") : nullptr;
        if (!scenario || !engineTemplate) {
            std::fprintf(stderr, "save reader: no open universe or engine in the content\n");
            std::abort();
        }
        startEngine(engineTemplate);
        for (const Ref<GameObject>& root : Scenes::GetRoots())
            collectTree(*root, kept);
        Reset();
    }

    /// Takes away what the last input made: its objects, which deregister themselves as they go, the engine's lists
    /// of them, the fleet and autopilot groups, the game's clock, its world and player, and the requests for screens.
    void Reset() {
        for (const Ref<GameObject>& root : Scenes::GetRoots()) {
            if (!root)
                continue;
            if (kept.contains(root.Get()))
                destroyAllBut(*root, kept);
            else
                destroyMade(root);
        }
        pruneToLiving(engine->Factions);
        pruneToLiving(engine->AIGroups);
        pruneToLiving(engine->Traders);
        pruneToLiving(engine->GroupSpawners);
        if (engine->FleetController) {
            engine->FleetController->GetGroups().clear();
            engine->FleetController->GetGroups().shrink_to_fit();
        }
        if (engine->playerAutopilotCachedGroupController)
            engine->playerAutopilotCachedGroupController->DestroyInvalidGroups();
        engine->ChangeScenarioElapsedTime(0);
        engine->SetLocalPlayer(nullptr);
        engine->world = nullptr;
        headless->GetHeadlessNavigator()->Requests.clear();
        headless->GetHeadlessNavigator()->Requests.shrink_to_fit();
        // The memory of what was destroyed goes at the end of a frame.
        FrameLoop::RunFrame(FrameSeconds);
        Random::Shared().Seed(0);
    }

    /// The screens stand in for those of a window; it keeps every request that an engine made of them.
    Ref<HeadlessUIController> headless;
    Ref<ScenarioInfo> scenario;
    Ref<EngineWQD> engine;

private:
    void startEngine(const Ref<GameObject>& engineTemplate) {
        Random::Shared().Seed(0);
        const Ref<GameObject> engineObject = InstantiateInactive(engineTemplate);
        engine = engineObject->GetComponent<EngineWQD>();
        // What only a new game's seeding uses: the pools of shots and effects and the caches of fits, which would
        // be most of the time.
        engine->Pooler = nullptr;
        engine->CompatibleComponentCacher = nullptr;
        engineObject->SetActive(true);
        // The engine reads its catalogues as it starts.
        FrameLoop::RunFrame(FrameSeconds);
    }

    /// Every object that outlives the inputs.
    std::unordered_set<const GameObject*> kept;
};

/// An open universe's world that does not start by itself and a local player, beside the game's engine, as a world
/// holds them when its load begins; everything that the input made goes with it.
class SmallWorld {
public:
    explicit SmallWorld(Game& game) : game(game) {
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        const Ref<WorldBase> world = GameObject::Create("World", dormant)->AddComponent<UniverseWorld>();
        world->scenarioInfo = game.scenario;
        game.engine->world = world;
        const Ref<GameObject> playerObject = GameObject::Create("Player", dormant);
        const Ref<Person> person = playerObject->AddComponent<Person>();
        person->Init();
        person->SetEngine(game.engine.Get());
        game.engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
    }

    SmallWorld(const SmallWorld&) = delete;

    ~SmallWorld() { game.Reset(); }

    /// As `EngineIO::Load` reads a file: the version picks the reader, which reads the whole file from its start.
    void Load(std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        const std::unique_ptr<ISaveGameReader> gameReader =
            EngineIO::GetReader(BinaryReaderExtensions::ReadVersion(reader));
        if (!gameReader)
            throw std::runtime_error("Unable to load save game. No compatible reader found");
        reader.SetPosition(0);
        gameReader->Read(reader, *game.engine);
    }

    /// A world that loaded lives for a frame, so that nonsense that read as a game shows itself.
    void Live() { FrameLoop::RunFrame(FrameSeconds); }

private:
    Game& game;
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
