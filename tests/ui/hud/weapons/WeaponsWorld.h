#pragma once

// The HUD world with the weapon widgets found on the HUD (or, until the HUD carries them, laid on it from their
// template), and the means to fit the player's Kestrel with more turrets and ammunition.

#include "ui/hud/HudWorld.h"

#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "platform/content/Resources.h"
#include "ui/hud/weapons/TurretGridUI.h"
#include "ui/hud/weapons/TurretUI.h"

#include <string>
#include <string_view>

namespace gatewake {

class WeaponsWorld : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        selector = Scenes::FindComponent<TurretUI>();
        grid = Scenes::FindComponent<TurretGridUI>();
        if (!selector || !grid) {
            const Ref<GameObject> weapons = SpawnYaml("base: Widgets/Hud/Weapons");
            weapons->SetParent(Ref<GameObject>(hud->GetGameObject()), Keep::LocalPose);
            selector = weapons->GetComponentInChildren<TurretUI>();
            grid = weapons->GetComponentInChildren<TurretGridUI>();
        }
        ASSERT_TRUE(selector && grid);
        // As the HUD does each time it becomes current.
        grid->Refresh();
        RunFrames(2);
    }

    /// A new bay of that kind on the player's ship, holding a new component of the class.
    Ref<TurretComponent> fit(std::string_view bayKind, std::string_view componentClass, int bayId) {
        const Ref<GameObject> object =
            SpawnYaml(Format("base: Prefabs/WorldData/Units/Templates/{0}\nComponentBay: {{Id: {1}}}", bayKind, bayId));
        object->SetParent(Ref<GameObject>(player->GetGameObject()), Keep::LocalPose);
        const Ref<ComponentBay> bay = object->GetComponent<ComponentBay>();
        bay->Init();
        return install(*bay, componentClass);
    }

    Ref<TurretComponent> install(ComponentBay& bay, std::string_view componentClass) {
        const Ref<ComponentClass> found =
            Resources::Load<ComponentClass>(Format("Prefabs/WorldData/ComponentClasses/{0}", componentClass));
        const Ref<TurretComponent> turret = bay.InstallComponent(*found).As<TurretComponent>();
        EXPECT_TRUE(turret && turret->activeTurret) << componentClass << " has no in-sector turret";
        return turret;
    }

    Ref<TurretComponent> laser() const {
        return player->GetGameObject()
            .Find("Turret1")
            ->GetComponent<ComponentBay>()
            ->GetInstalledComponent()
            .As<TurretComponent>();
    }

    void loadCargo(std::string_view cargoClass, int amount) const {
        const Ref<CargoClass> found =
            Resources::Load<CargoClass>(Format("Prefabs/WorldData/CargoClasses/{0}", cargoClass));
        ASSERT_TRUE(player->GetComponents()->cargoBayComponent->AddToCargo(*found, amount, true));
    }

    /// Fills every turret's charge and the capacitor, so that readiness depends only on the rule under test.
    void chargeAll() const {
        for (const Ref<TurretComponent>& turret : player->GetComponents()->Turrets)
            turret->SetChargedEnergy(1e6f);
    }

    /// Parks the player's ship 150 short of the hostile raider, nose on it, with the raider as the HUD's target.
    void faceHostile() const {
        const Vec3 at = hostile->GetTransform().GetPosition();
        player->GetTransform().SetPosition(at - Vec3(150, 0, 0));
        player->GetTransform().LookAt(at);
        hud->SetCurrentTarget(hostile.Get());
        RunFrames(1);
        chargeAll();
    }

    Ref<TurretUI> selector;
    Ref<TurretGridUI> grid;
};

} // namespace gatewake
