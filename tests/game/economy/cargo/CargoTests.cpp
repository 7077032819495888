/*
 * Checks a floating cargo pod through its life: spawning, naming, collection into a hold and
 * expiry. The collection and naming tests build a bare pod and hold by hand, without an engine,
 * while the CargoInWorld tests run the first flight because expiry depends on game time, sectors
 * and the camera. Removal is judged by keeping a reference to the pod's object, running frames and
 * testing whether the reference still holds. Frames have to run between the act and that check.
 */
#include "support/TestSupport.h"

#include "game/engine/RunningWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"

#include <string>

namespace gatewake {

namespace {

Ref<CargoClass> MakeCargo(std::string name, float volume, std::string shortName = {}) {
    // The name is used here before it is moved into ClassName; in the opposite order the object
    // would be created from a moved-from string.
    const Ref<CargoClass> cargo = GameObject::Create(name)->AddComponent<CargoClass>();
    cargo->ClassName = std::move(name);
    cargo->ShortName = std::move(shortName);
    cargo->Volume = volume;
    return cargo;
}

/// A pod outside any engine: its unit and its pod part on one object, linked as the unit's initialisation links them.
struct Pod {
    // The object has to stay the first member. Members are initialised in declaration order, and
    // the unit and cargo below are added to it.
    Ref<GameObject> object = GameObject::Create("Pod");
    Ref<Unit> unit = object->AddComponent<Unit>();
    Ref<Cargo> cargo = object->AddComponent<Cargo>();

    // The class may be null, which gives a pod that holds a quantity of nothing in particular.
    Pod(CargoClass* cargoClass, int quantity) {
        cargo->SetUnit(unit.Get());
        cargo->SetCargoClass(cargoClass);
        cargo->Quantity = quantity;
    }
};

/// A hold of the given capacity, bound to its holder as the holder's initialisation would.
struct Hold {
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<UnitComponentHolder> holder = object->AddComponent<UnitComponentHolder>();
    Ref<CargoBayComponent> bay = object->AddComponent<CargoBayComponent>();

    explicit Hold(float capacity) {
        holder->CargoCapacity = capacity;
        // The capacity is set on the holder and not on the bay, so the bay learns its room through
        // this link.
        bay->UnitComponents = holder;
    }
};

} // namespace

TEST(CargoCollect, MovesWhatFitsAndTheEmptiedPodGoes) {
    // The fields are what the pod holds, the hold's capacity and whether the pod has a class,
    // followed by the units moved, the units left and whether the pod survives. Without a class
    // nothing moves and the quantity stays 5, yet the pod still goes.
    const struct {
        int quantity;
        float capacity;
        bool withClass;
        int moved;
        int left;
        bool stays;
    } cases[] = {
        // Volume 2 into 9 units of room: 4 fit, 6 float on.
        {10, 9, true, 4, 6, true},
        {3, 9, true, 3, 0, false},
        // A full hold takes nothing and the pod is as it was.
        {5, 0, true, 0, 5, true},
        // Nothing to give: the pod goes at its first collection.
        {0, 9, true, 0, 0, false},
        {5, 9, false, 0, 5, false},
    };
    const Ref<CargoClass> ore = MakeCargo("Ore", 2);
    for (const auto& c : cases) {
        Hold hold(c.capacity);
        Pod pod(c.withClass ? ore.Get() : nullptr, c.quantity);
        // Collect returns the units moved, which must match both the bay's gain and the pod's
        // loss. For 10 units into 9 of room, that is 4 returned, 4 in the bay and 6 left.
        EXPECT_EQ(pod.cargo->Collect(hold.bay.Get()), c.moved) << c.quantity << " into " << c.capacity;
        EXPECT_EQ(hold.bay->GetCountOf(*ore), c.moved);
        EXPECT_EQ(pod.cargo->Quantity, c.left);
        RunFrames();
        EXPECT_EQ(static_cast<bool>(pod.object), c.stays) << c.quantity << " into " << c.capacity;
    }
}

TEST(CargoCollect, WithoutAHoldNothingChanges) {
    const Ref<CargoClass> ore = MakeCargo("Ore", 2);
    // An empty pod would go at its first collection into a real hold, so its survival shows that a
    // null hold ends the call before the pod is judged.
    Pod pod(ore.Get(), 0);
    EXPECT_EQ(pod.cargo->Collect(nullptr), 0);
    RunFrames();
    EXPECT_TRUE(pod.object);
}

TEST(CargoName, NamesTheClassAndQuantityOrPlainCargo) {
    const Ref<CargoClass> named = MakeCargo("Refined Copper", 1, "Copper");
    const Ref<CargoClass> unnamed = MakeCargo("Ice", 1);
    const struct {
        CargoClass* cargoClass;
        int quantity;
        bool shortName;
        std::string expected;
    } cases[] = {
        {named.Get(), 5, true, "Copper (5)"}, {named.Get(), 5, false, "Refined Copper (5)"},
        {unnamed.Get(), 5, true, "Ice (5)"},  {named.Get(), 0, false, "Cargo"},
        {nullptr, 5, false, "Cargo"},
    };
    // Class and quantity are both needed for a full name. Zero units or a null class give plain
    // "Cargo", and a class without a short name shows its class name even when the short one is
    // asked for.
    for (const auto& c : cases)
        EXPECT_EQ(Pod(c.cargoClass, c.quantity).cargo->GetFriendlyName(c.shortName), c.expected);
}

namespace {

/// The first flight running, with the tests' own pod as the engine's pod template.
class CargoInWorld : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("Cargo");
        RunningWorld::SetUp();
        // A fatal failure inside a helper returns only from that helper, so the macro is what
        // stops the set-up before it uses a world that did not start.
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        podTemplate = Resources::Load<Cargo>("Prefabs/Cargo/Pod");
        ASSERT_TRUE(podTemplate);
        ship = engine->GetPlayerUnit();
        ASSERT_TRUE(ship);
        ore = MakeCargo("Ore", 2);
    }

    // Every pod made here holds 3 units of ore, and the caller must check the result before using
    // it.
    Ref<Cargo> spawn(Sector& sector, const Vec3& position) const {
        return Unit::CreateCargoItem(ore.Get(), *podTemplate, 3, sector, position);
    }

    /// Long past its time, with the camera that far from it and the distance measured.
    static void expireAt(Cargo& pod, double distanceFromCamera) {
        // Moves the expiry to one second before the current scenario time, then places the camera
        // along x from the pod, so the separation is exactly the distance given.
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        pod.SetExpiryTime(engine->ScenarioElapsedTime - 1);
        const Ref<Camera> camera = GameController::GetInstance()->GetMainCamera();
        camera->GetTransform().SetPosition(pod.GetTransform().GetPosition() + Vec3{distanceFromCamera, 0, 0});
        // The distance the pod is judged by is refreshed here; without it a tick straight after
        // the camera moves would still go by the earlier one. A pod with no in-sector form has
        // nothing to refresh.
        if (const Ref<ActiveUnit> form = pod.GetUnit()->GetActiveUnit())
            form->UpdateVisibility();
    }

    Ref<Cargo> podTemplate;
    Ref<Unit> ship;
    Ref<CargoClass> ore;
};

} // namespace

TEST_F(CargoInWorld, ANewPodHoldsItsClassAndExpiresAfterTheStandardLifetime) {
    const Ref<Cargo> pod = spawn(*ship->GetSector(), ship->GetTransform().GetPosition() + Vec3{0, 0, 40});
    ASSERT_TRUE(pod);
    EXPECT_EQ(pod->GetUnit()->CargoComponent, pod);
    EXPECT_EQ(pod->GetCargoClass(), ore);
    EXPECT_EQ(pod->Quantity, 3);
    EXPECT_TRUE(pod->Expires);
    EXPECT_NEAR(pod->GetExpiryTime(), engine->ScenarioElapsedTime + engine->GetGameSettings().CargoLifetime, 0.1);
    EXPECT_EQ(UnitExtensions::GetFriendlyName(*pod->GetUnit(), false), "Ore (3)");

    // Without a class the time stays as it was.
    pod->SetCargoClass(nullptr);
    // Giving a time works without a class. The call without arguments has to work out a lifetime
    // from the class, so it reports an error and leaves the 5 in place.
    pod->SetExpiryTime(5);
    {
        const ExpectedError error("Cannot set expiry time on Cargo. CargoClass is not set");
        pod->SetExpiryTime();
    }
    EXPECT_EQ(pod->GetExpiryTime(), 5);
}

TEST_F(CargoInWorld, AnExpiredPodInViewStaysAndGoesOnceFartherThanTheSettingFromTheCamera) {
    const Ref<Cargo> pod = spawn(*ship->GetSector(), ship->GetTransform().GetPosition() + Vec3{0, 0, 200});
    ASSERT_TRUE(pod && pod->GetUnit()->GetActiveUnit()) << "the pod has no in-sector form";
    const Ref<GameObject> object = Ref<GameObject>(&pod->GetGameObject());
    // The limit itself still counts as in view: at 1750 the expired pod stays, and one unit
    // farther it goes. The expiry time is past in both rounds, so distance alone decides.
    expireAt(*pod, 1750);
    pod->Tick();
    RunFrames(1);
    ASSERT_TRUE(object) << "gone in view";
    expireAt(*pod, 1751);
    pod->Tick();
    RunFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(CargoInWorld, ThePlayersOwnPodNeverExpiresWhereThePlayerIs) {
    const Ref<Cargo> pod = spawn(*ship->GetSector(), ship->GetTransform().GetPosition() + Vec3{0, 0, 200});
    ASSERT_TRUE(pod);
    const Ref<GameObject> object = Ref<GameObject>(&pod->GetGameObject());
    // Belonging to the player's faction is what exempts this pod, which lies in the player's
    // sector. It is expired and far beyond the 1750 at which another pod would still stay.
    pod->GetUnit()->SetFaction(engine->GetLocalPlayer()->GetFaction().Get());
    expireAt(*pod, 100000);
    pod->SetExpiryTime(-1e9);
    pod->Tick();
    RunFrames(1);
    EXPECT_TRUE(object);
}

TEST_F(CargoInWorld, AnExpiredPodInAnotherSectorGoesAtItsUnitsNextTickAndOneThatDoesNotExpireStays) {
    Ref<Sector> elsewhere;
    // Keeps the last sector that is not the active one; which one it is does not matter. Null
    // entries are skipped.
    for (const Ref<Sector>& sector : engine->GetSectors())
        if (sector && sector != engine->GetActiveSector())
            elsewhere = sector;
    ASSERT_TRUE(elsewhere);
    const Ref<Cargo> lasting = spawn(*elsewhere, {});
    const Ref<Cargo> expiring = spawn(*elsewhere, {0, 0, 50});
    ASSERT_TRUE(lasting && expiring);
    const Ref<GameObject> lastingObject = Ref<GameObject>(&lasting->GetGameObject());
    const Ref<GameObject> expiringObject = Ref<GameObject>(&expiring->GetGameObject());
    // Both pods receive the same past expiry time, so this flag is the only reason one of them
    // survives.
    lasting->Expires = false;
    for (const Ref<Cargo>& pod : {lasting, expiring})
        pod->SetExpiryTime(engine->ScenarioElapsedTime - 1);
    // The tick goes to the unit and not to the pod, which shows that the unit passes it on. No
    // camera distance is involved in a sector the player is not in.
    for (const Ref<Cargo>& pod : {lasting, expiring})
        pod->GetUnit()->Tick();
    RunFrames(1);
    EXPECT_TRUE(lastingObject);
    EXPECT_FALSE(expiringObject);
}

} // namespace gatewake
