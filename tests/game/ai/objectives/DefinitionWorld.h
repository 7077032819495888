/*
 * Builds sectors under the fixture's root, links two of them through a pair of gates and creates
 * objective definitions on game objects of their own. A sector comes back named, initialised and
 * tied to the test engine, so a test can join it right away.
 */
#pragma once

#include "game/engine/core/EngineTestWorld.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"

#include <string>

namespace gatewake {

/// The hand-driven engine of the engine tests with sectors that gates can join.
class DefinitionWorld : public EngineTestWorld {
protected:
    Ref<Sector> makeSector(const std::string& name, int id) {
        const Ref<Sector> sector = GameObject::Create(name, root)->AddComponent<Sector>();
        sector->Name = name;
        sector->UniqueId = id;
        sector->Init();
        sector->SetEngine(engine.Get());
        return sector;
    }

    static void join(Sector& a, Sector& b) {
        const Ref<JumpGate> gateA = makeGate(a);
        const Ref<JumpGate> gateB = makeGate(b);
        gateA->TargetGate = gateB;
        gateB->TargetGate = gateA;
        // Both targets are set before either gate is told of the change, so neither handler runs
        // while its partner still points nowhere.
        gateA->OnTargetGateChanged();
        gateB->OnTargetGateChanged();
    }

    static Ref<JumpGate> makeGate(Sector& sector) {
        const Ref<JumpGate> jumpGate = GameObject::Create("Gate", sector.GetGameObject())->AddComponent<JumpGate>();
        jumpGate->FindScene();
        return jumpGate;
    }

    template <class T>
    Ref<T> makeDefinition() {
        return GameObject::Create("Objective", root)->AddComponent<T>();
    }
};

} // namespace gatewake
