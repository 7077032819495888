#pragma once

#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/world/WorldBase.h"
#include "game/support/TestSettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
// The stand-ins name units in their inline parts.
#include "game/universe/units/Unit.h"

namespace gatewake {

/// An engine, a world and a local player that the test drives by hand: they stand below a switched-off root, so that
/// no start-up of theirs runs, while the headless interface runs as usual.
class EngineTestWorld : public testing::Test {
protected:
    void SetUp() override {
        ui = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
        root = GameObject::Create("Dormant");
        root->SetActive(false);
        engine = GameObject::Create("Engine", root)->AddComponent<EngineWQD>();
        AddTestEngineSettings(*engine);
        world = GameObject::Create("World", root)->AddComponent<WorldBase>();
        engine->world = world;
        const Ref<GameObject> playerObject = GameObject::Create("Player", root);
        person = playerObject->AddComponent<Person>();
        person->Name = "Ann";
        // Started up by hand, and bound to this engine rather than to a running one.
        person->Init();
        person->SetEngine(engine.Get());
        player = playerObject->AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);
    }

    void TearDown() override { UIController::SetInstance(nullptr); }

    HeadlessQuickMsg& quickMsg() const { return *ui->GetHeadlessQuickMsg(); }

    Ref<HeadlessUIController> ui;
    Ref<GameObject> root;
    Ref<EngineWQD> engine;
    Ref<WorldBase> world;
    Ref<Person> person;
    Ref<GamePlayer> player;
};

} // namespace gatewake
