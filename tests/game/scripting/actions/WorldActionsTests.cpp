/*
 * Runs actions by name against missions, AI groups, cargo, component bays, unit positions and
 * faction standings, then checks the state they leave in the engine. The fixture holds the wingman
 * and the player's ship; saveAndLoad replaces both, along with the world, the engine and the
 * interface, so a reference that a test took before a load must not be used after it. Persistence
 * is covered in two ways: one test plays on after a full save and load, another writes single
 * actions to a stream and reads them into new components.
 */
#include "game/scripting/actions/ActionWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionStage.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/scripting/actions/ai/Action_AiGroupActive.h"
#include "game/scripting/actions/factions/Action_SetFactionNeutrality.h"
#include "game/scripting/actions/units/Action_DockShip.h"
#include "game/scripting/actions/units/Action_PositionUnitRelative.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/content/Resources.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Quat.h"
#include "platform/host/FileLayer.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <filesystem>
#include <functional>

namespace gatewake {
namespace {

class WorldActions : public ActionWorld {
protected:
    void SetUp() override {
        ActionWorld::SetUp();
        wingman = unitNamed("Wingman");
        player = unitNamed("PlayerShip");
        // The tests dereference both units without a check of their own. A fatal failure in SetUp
        // keeps the test body from running, so a missing unit ends here.
        ASSERT_TRUE(wingman && player);
    }

    // Counts by the class asset, so "Ore" loads Prefabs/WorldData/CargoClasses/Ore. Neither the
    // loaded class nor the unit's cargo bay is checked for null, so ask only for cargo that exists
    // and units that have a bay.
    int cargoOf(const Unit& unit, std::string_view cargo) const {
        const Ref<CargoClass> cargoClass =
            Resources::Load<CargoClass>(Format("Prefabs/WorldData/CargoClasses/{0}", cargo));
        return unit.GetCargoBayComponent()->GetCountOf(*cargoClass);
    }

    Ref<ComponentBay> bayOf(const Unit& unit, std::string_view name) const {
        return unit.GetComponents()->GetBayByName(name);
    }

    // One direction only: how the first faction sees the second. Both must exist, as both are
    // dereferenced, but the result may be null where no attitude is kept, and some tests look for
    // just that.
    Ref<FactionAttitude> attitude(std::string_view from, std::string_view to) const {
        return factionNamed(from)->GetAttitude(*factionNamed(to));
    }

    // Found by id at each call and not stored, so it gives the right group after a load has
    // exchanged the engine.
    Ref<AIGroup> escort() const { return engine->GetAIGroupByid(50); }
    /// The objectives of the scene: Vague 60, Hold 61, HoldAgain 62.
    Ref<AIObjective> objective(int id) const { return engine->GetAIObjectiveById(id); }

    /// Saves the running game into a file and loads it into a new world of the same scene, which puts new units,
    /// factions and pilots of the same ids in place of the scene's.
    void saveAndLoad() {
        BinaryWriter writer;
        SaveGameWriterParams params;
        params.SaveGameCount = 1;
        EngineIO::GetWriter()->Write(writer, *engine, params);
        const std::filesystem::path file = MakeTempFolder() / "actions.dat";
        // A result that tests true means that the file could not be replaced, hence ASSERT_FALSE.
        ASSERT_FALSE(AtomicFile::Replace(file, writer.TakeBytes()));
        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = scenario;
        data->FullSaveGamePath = file.string();
        data->SaveVersion = EngineIO::SaveVersion;
        // The load data is handed over through a static, so it has to be set before Scenes::Load
        // brings up the world that reads it.
        WorldBase::LoadData = data;
        // The new world has the same scene name as the old one, so the name alone cannot tell them
        // apart; the old address lets waitForWorld do so.
        const WorldBase* saving = world.Get();
        Scenes::Load("ActionWorld");
        world = waitForWorld("ActionWorld", saving);
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
        // Until this runs, hud, speech and comms still belong to the world that was left.
        ASSERT_NO_FATAL_FAILURE(equipInterface());
        // A loaded unit keeps its id, not its scene name.
        wingman = engine->GetUnitByid(13);
        player = engine->GetUnitByid(12);
    }

    Ref<Unit> wingman;
    Ref<Unit> player;
};

TEST_F(WorldActions, ContentNamesEveryActionByItsClass) {
    // Each string is looked up among the registered component kinds, so a class that is renamed or
    // not registered fails under its name. EXPECT keeps the loop going, and one run reports all
    // the missing names.
    for (const char* name : {"Action_ActivateMission",
                             "Action_ActivateObjective",
                             "Action_AIChangeGroup",
                             "Action_AIEnqueueObjective",
                             "Action_AiGroupActive",
                             "Action_AISetObjective",
                             "Action_ChangeCargo",
                             "Action_ChangePlayerCargo",
                             "Action_ChangePlayerCredits",
                             "Action_CompleteObjective",
                             "Action_DiscoverStaticUnitsInScene",
                             "Action_DiscoverUnitsFromFactions",
                             "Action_DockShip",
                             "Action_GameObjActive",
                             "Action_InstallComponent",
                             "Action_MissionStage",
                             "Action_PositionUnitRelative",
                             "Action_SetFactionAIRpMultiplier",
                             "Action_SetFactionNeutrality",
                             "Action_SetFactionOpinion",
                             "Action_TriggerGroupActive",
                             "Action_UninstallComponent",
                             "Action_UnitActive",
                             "Action_UnitChangeCargo",
                             "Action_UnitSetAllowDestruction",
                             "Action_HudAllComponentsActive",
                             "Action_HudAllowSteering",
                             "Action_HudAllowTargetting",
                             "Action_HudAllowThrottle",
                             "Action_HudClearSpeech",
                             "Action_HudComponentActive",
                             "Action_HudFlashAndEnableComponent",
                             "Action_HudSetDialog",
                             "Action_HudSetTarget",
                             "Action_ChangeDialogStage",
                             "Action_SetDialogAllowed",
                             "Action_SetDialogEntry",
                             "Action_PlayerMessage",
                             "DestroyOnScreenTouch"})
        EXPECT_TRUE(ComponentKind::Find(name)) << name;
}

TEST_F(WorldActions, ADesignedMissionStartsForThePlayerAndMovesThroughItsObjectivesAndStages) {
    const Ref<Mission> mission = scripted("Courier")->GetComponent<Mission>();
    execute("ActivateMission");
    EXPECT_TRUE(mission->GetGameObject().IsActiveSelf());
    EXPECT_EQ(engine->GetLocalPlayer()->GetActiveMission(), mission);

    execute("ActivateObjectives");
    EXPECT_TRUE(scripted("Courier/Reach")->IsActiveSelf());
    EXPECT_TRUE(scripted("Courier/Deliver")->IsActiveSelf());

    execute("CompleteObjective");
    const Ref<MissionObjective> reach = scripted("Courier/Reach")->GetComponent<MissionObjective>();
    // Complete and successful are two separate flags: this action closes the objective as failed,
    // so IsComplete alone must not be read as success.
    EXPECT_TRUE(reach->IsComplete);
    EXPECT_FALSE(reach->Success);

    execute("MissionStage");
    // A change of stage works on both sides: the new stage's object is switched on and the former
    // one's off.
    EXPECT_EQ(mission->CurrentStage, scripted("Courier/Homeward")->GetComponent<MissionStage>());
    EXPECT_TRUE(scripted("Courier/Homeward")->IsActiveSelf());
    EXPECT_FALSE(scripted("Courier/Outbound")->IsActiveSelf());
}

TEST_F(WorldActions, AnAIGroupTakesAPilotAndItsQueuedObjectiveBelowIt) {
    execute("ChangeGroup");
    // The cast gives null for a controller of another kind, so the assertion also checks that an
    // AI flies the wingman.
    const Ref<AIUnitController> pilot = wingman->GetController().As<AIUnitController>();
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->GetAIGroup(), escort());

    execute("Enqueue");
    ASSERT_FALSE(escort()->ObjectiveQueue.empty());
    // The last entry is checked, not the size, so the test holds even if the group had objectives
    // queued before.
    EXPECT_EQ(escort()->ObjectiveQueue.back(), objective(61));
    // Queuing also moves the objective's object below the group, and the group's record depends on
    // that.
    EXPECT_EQ(objective(61)->GetGameObject().GetParent(), &escort()->GetGameObject());

    // Without an objective the group's queue is left as it was.
    const std::size_t queued = escort()->ObjectiveQueue.size();
    execute("EnqueueNothing");
    EXPECT_EQ(escort()->ObjectiveQueue.size(), queued);
}

TEST_F(WorldActions, SettingAnObjectiveEndsTheRunningOneAndPutsTheNewOneBelowTheGroup) {
    execute("ChangeGroup");
    execute("SetHold");
    // Kept so that the later one can be told from it by identity: setting an objective must make a
    // new running form, not reuse the old.
    const Ref<AIActiveObjective> first = escort()->GetActiveObjective();
    ASSERT_TRUE(first);
    EXPECT_EQ(objective(61)->GetGameObject().GetParent(), &escort()->GetGameObject())
        << "a group's record names only the objectives below it";

    execute("SetHoldAgain");
    const Ref<AIActiveObjective> second = escort()->GetActiveObjective();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(objective(62)->GetGameObject().GetParent(), &escort()->GetGameObject());

    // An objective without a running form of its own leaves the group with the one it has.
    {
        // The inner block limits the expected error to this one action and ends before the group's
        // objective is checked again.
        const ExpectedError error("did not return an active objective");
        execute("SetVague");
    }
    EXPECT_EQ(escort()->GetActiveObjective(), second);
}

TEST_F(WorldActions, TheThreeActivatingActionsSwitchTheirTargetAsActiveSays) {
    // A table of the switches: each pair switches its target off, then on again.
    struct Case {
        const char* off;
        const char* on;
        // A function and not a stored reference, so the target is looked up at each check. That
        // includes the check after switching off, so the lookup has to find inactive objects too.
        std::function<const GameObject&()> target;
    };
    // The return types are written out because a deduced one would drop the reference and call for
    // a copy of the object.
    const Case cases[] = {
        {"GroupOff", "GroupOn", [&]() -> const GameObject& { return escort()->GetGameObject(); }},
        {"FiredOff", "FiredOn", [&]() -> const GameObject& { return *scripted("Fired"); }},
        {"WingmanOff", "WingmanOn", [&]() -> const GameObject& { return wingman->GetGameObject(); }},
    };
    for (const Case& c : cases) {
        // Off comes first: a target that was active all along would otherwise pass the second
        // check without the action doing anything.
        execute(c.off);
        EXPECT_FALSE(c.target().IsActiveSelf()) << c.off;
        execute(c.on);
        EXPECT_TRUE(c.target().IsActiveSelf()) << c.on;
    }
}

TEST_F(WorldActions, CargoActionsAddTakeAwayAtMostTheStockAndWarnWithoutABay) {
    execute("OreToWingman");
    EXPECT_EQ(cargoOf(*wingman, "Ore"), 5);
    execute("OreFromWingman");
    EXPECT_EQ(cargoOf(*wingman, "Ore"), 0) << "a removal takes the whole stock and no more";
    // This unit has no cargo bay, so there is no stock to compare. The step passes if the action
    // returns and the ones after it still work.
    execute("OreToGate");

    execute("WingmanCargo");
    // The hold was emptied above, so the 2 is this action's own amount and not a remainder of the
    // earlier five.
    EXPECT_EQ(cargoOf(*wingman, "Ore"), 2);
    EXPECT_EQ(cargoOf(*wingman, "Food"), 1) << "an item without a class is skipped, not the rest";
}

TEST_F(WorldActions, ThePlayersCargoAndCreditsChangeWithTheirMessagesAndNothingForNought) {
    // Taking the balance first makes the later sum relative, so the test does not depend on what
    // the faction starts with.
    const std::int64_t credits = engine->GetLocalFaction()->GetCredits();
    execute("NoFoodToPlayer");
    execute("PayNothing");
    // The zero amounts run before the real ones, since empty lists prove silence only as long as
    // nothing else has filled them.
    EXPECT_TRUE(quickMsg().Messages.empty());
    EXPECT_TRUE(quickMsg().CreditChanges.empty());

    execute("FoodToPlayer");
    EXPECT_EQ(cargoOf(*player, "Food"), 3);
    EXPECT_FALSE(quickMsg().Messages.empty());

    execute("Pay");
    execute("Charge");
    EXPECT_EQ(engine->GetLocalFaction()->GetCredits(), credits + 1000 - 250);
    // Each change is listed by itself with its sign: 1000 and then -250, not the net 750 by which
    // the balance grows.
    EXPECT_EQ(quickMsg().CreditChanges, (std::vector<int>{1000, -250}));
}

TEST_F(WorldActions, ThePlayerDiscoversASectorsStationsOrAFactionsUnits) {
    const Ref<FactionDiscovery> discovery = engine->GetLocalFaction()->GetDiscovery();
    const Ref<Unit> driftGate = unitNamed("DriftGate");
    const Ref<Unit> raider = unitNamed("RaiderShip");
    // If the gate were known from the start, the check after the action would prove nothing, so
    // the test stops here.
    ASSERT_FALSE(discovery->IsUnitDiscovered(*driftGate));

    execute("DiscoverDrift");
    EXPECT_TRUE(discovery->IsUnitDiscovered(*driftGate));
    // This is also the starting point of the next step: the raider is still unknown before
    // DiscoverRaiders runs.
    EXPECT_FALSE(discovery->IsUnitDiscovered(*raider)) << "a ship is no fixed unit";

    execute("DiscoverRaiders");
    EXPECT_TRUE(discovery->IsUnitDiscovered(*raider));
}

TEST_F(WorldActions, DockingAndSwitchingObjectsActOnTheirTargets) {
    execute("DockWingman");
    EXPECT_TRUE(wingman->IsDocked());

    execute("HideTalk");
    EXPECT_FALSE(scripted("Talk")->IsActiveSelf());
    // Run a second time because the action sets a state and does not toggle it: a repeat must
    // leave the object hidden.
    execute("HideTalk");
    EXPECT_FALSE(scripted("Talk")->IsActiveSelf());

    execute("Shielded");
    EXPECT_FALSE(wingman->GetDestructable()->AllowDestruction);
}

TEST_F(WorldActions, InstallingAProjectileTurretReplacesTheBaysComponentChargedAndArmed) {
    const Ref<ComponentBase> laser = bayOf(*player, "NoseBay")->GetInstalledComponent();
    // The bay has to be filled to begin with, or this would test a first installation and not a
    // replacement.
    ASSERT_TRUE(laser);
    execute("FitLauncher");
    const Ref<ComponentBase> launcher = bayOf(*player, "NoseBay")->GetInstalledComponent();
    ASSERT_TRUE(launcher);
    EXPECT_NE(launcher, laser);
    EXPECT_EQ(launcher->GetComponentClass()->GetObjectName(), "MissileLauncherS1");
    EXPECT_TRUE(launcher->GetUserPowered());
    // The missiles are counted in the ship's cargo, not inside the launcher.
    EXPECT_EQ(cargoOf(*player, "MissileAmmoS"), 8) << "the launcher's missiles came with it";

    {
        const ExpectedError error("Bay \"TailBay\" is unknown");
        execute("FitNowhere");
    }
    // An unknown bay name is reported and changes nothing: the launcher fitted before must still
    // be the same object.
    EXPECT_EQ(bayOf(*player, "NoseBay")->GetInstalledComponent(), launcher);
}

TEST_F(WorldActions, UninstallingEmptiesEveryNamedBayAndSkipsAnUnknownName) {
    {
        // One of the listed names is unknown to the wingman. The error is raised for that name
        // only, and the checks below see that the known bays were emptied all the same.
        const ExpectedError error("Bay \"TailBay\" is unknown");
        execute("StripWingman");
    }
    EXPECT_FALSE(bayOf(*wingman, "Turret1")->GetInstalledComponent());
    EXPECT_FALSE(bayOf(*wingman, "Shield")->GetInstalledComponent());
    // The engine is not among the named bays, so it shows that the action does not simply strip
    // the whole unit.
    EXPECT_TRUE(bayOf(*wingman, "Engine")->GetInstalledComponent());
}

TEST_F(WorldActions, AUnitIsPlacedAheadAlongTheReferencesHeadingAtItsHeight) {
    // Heading 90 (facing +x), pitched and rolled: only the heading turns the offset.
    player->GetTransform().SetRotation(Quat::Euler(30, 90, 20));
    const Vec3 origin = player->GetTransform().GetPosition();
    // An offset of 100 straight ahead, turned by heading 90, gives (100, 0, 0). If the pitch of 30
    // counted as well, the place would lie about 86.6 along x and 50 lower, far outside the
    // tolerance.
    execute("WingmanAhead");
    EXPECT_THAT(wingman->GetTransform().GetPosition(), IsNear(origin + Vec3(100, 0, 0), 1e-6));

    // In the full frame the pitch tips the place down.
    execute("WingmanInFrame");
    // Asks only for a drop of more than 1, enough to tell the two frames apart without fixing the
    // exact place.
    EXPECT_LT(wingman->GetTransform().GetPosition().y, origin.y - 1);

    // A place beside something in another sector takes the unit into that sector, not just to
    // other coordinates.
    execute("WingmanToDrift");
    EXPECT_EQ(wingman->GetSector(), sectorNamed("Drift"));
}

TEST_F(WorldActions, ASafePlacementMovesOffAUnitPutThereTheSameFrame) {
    // The wingman takes the place ahead of the player, then the raider is sent to the same offset
    // with no frame run between. The placement therefore has to see a unit where it has just been
    // put, not where it stood when the frame began.
    execute("WingmanAhead");
    const Ref<Action_PositionUnitRelative> raiderAhead =
        GameObject::Create("RaiderAhead")->AddComponent<Action_PositionUnitRelative>();
    // Only the two units and the offset are set, so keeping clear of others must come from the
    // action's defaults.
    raiderAhead->TargetUnit = unitNamed("RaiderShip");
    raiderAhead->RelativeToUnit = player;
    raiderAhead->RelativePosition = Vec3(0, 0, 100);
    raiderAhead->Execute();
    const Ref<Unit> raider = unitNamed("RaiderShip");
    EXPECT_EQ(raider->GetSector(), sectorNamed("Haven"));
    // Only the distance is checked, since the raider may be moved off in any direction.
    EXPECT_GE((raider->GetTransform().GetPosition() - wingman->GetTransform().GetPosition()).Length(),
              Action_PositionUnitRelative::SafePlacementRadius);
}

TEST_F(WorldActions, FactionStandingsAreSetBothWaysOrOneAndNeverTowardItself) {
    execute("RaidersThrottled");
    EXPECT_FLOAT_EQ(factionNamed("Raiders")->RequisitionPointMultiplier, 0.25f);

    execute("War");
    // The first entry names std::pair so that the list has a type to deduce; the bare braces after
    // it convert to that type. The pairs cover both ways between Union and Raiders, and a second
    // target.
    for (const auto& [from, to] : {std::pair{"Union", "Raiders"}, {"Raiders", "Union"}, {"Union", "Pilot"}}) {
        // attitude may return null, so this has to stop the test before the next line dereferences
        // it.
        ASSERT_TRUE(attitude(from, to)) << from << " to " << to;
        EXPECT_EQ(attitude(from, to)->neutrality, Neutrality::Hostile) << from << " to " << to;
        EXPECT_TRUE(attitude(from, to)->RestrictHostilityTimeout);
    }
    // The action lists the Union among its own targets, as the record test further down shows, so
    // a null here means that it skipped the faction itself.
    EXPECT_FALSE(attitude("Union", "Union")) << "a faction keeps no attitude toward itself";

    // Both ways exist first: a faction's mind may set the other way when an attitude is made.
    factionNamed("Raiders")->GetOrCreateAttitude(*factionNamed("Pilot"));
    // Remembered, not written as a constant, because the one-way action must leave this view as it
    // was, whatever it was.
    const Neutrality pilotsView = factionNamed("Pilot")->GetOrCreateAttitude(*factionNamed("Raiders"))->neutrality;
    execute("OneWayPeace");
    EXPECT_EQ(attitude("Raiders", "Pilot")->neutrality, Neutrality::Allied);
    EXPECT_TRUE(attitude("Raiders", "Pilot")->PermanentPeace);
    EXPECT_EQ(attitude("Pilot", "Raiders")->neutrality, pilotsView);
    // Without targets nothing changes: the hostility set by War still stands between these two.
    execute("NoTargets");
    EXPECT_EQ(attitude("Raiders", "Union")->neutrality, Neutrality::Hostile);

    execute("Friends");
    EXPECT_FLOAT_EQ(attitude("Union", "Pilot")->GetOpinion(), 0.6f);
    EXPECT_FLOAT_EQ(attitude("Pilot", "Union")->GetOpinion(), 0.6f);
    execute("SelfRegard");
    EXPECT_FALSE(attitude("Union", "Union"));
}

TEST_F(WorldActions, ATriggerGroupRunsItsActionsOnceWhenItFires) {
    const std::int64_t credits = engine->GetLocalFaction()->GetCredits();
    scripted("Fired")->SetActive(true);
    // Several frames and an exact sum together check for a single firing: a group that ran again
    // in one of these frames would push the balance past the 500.
    RunFrames(3);
    EXPECT_EQ(engine->GetLocalFaction()->GetCredits(), credits + 500);
    // A second effect of the same firing: the group runs more than the action that pays.
    EXPECT_FALSE(wingman->GetGameObject().IsActiveSelf());
}

TEST_F(WorldActions, ActionsOutsideAnyRecordFindTheUnitsAndFactionsThatALoadPutInPlace) {
    // An objective set on a group is saved with the group, so the game loads.
    execute("ChangeGroup");
    execute("SetHold");
    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    // The objective is known to the new engine again, so the group's record carried it through the
    // save.
    EXPECT_TRUE(engine->GetAIObjectiveById(61));
    // Woken only now, as a dialog's actions are when its stage shows, long after the load emptied their references.
    scripted("Actions")->SetActive(true);
    execute("OreToWingman");
    // Counted on the new wingman: an action that still held the scene's former unit would leave
    // this one without ore.
    EXPECT_EQ(cargoOf(*wingman, "Ore"), 5);
    execute("DiscoverDrift");
    // Asked for by id, since a loaded unit no longer answers to its scene name.
    EXPECT_TRUE(engine->GetLocalFaction()->GetDiscovery()->IsUnitDiscovered(*engine->GetUnitByid(20)));
    execute("Friends");
    // The underscore is needed because union is a keyword.
    const Ref<Faction> union_ = engine->GetFactionByid(1);
    const Ref<Faction> pilots = engine->GetFactionByid(3);
    EXPECT_FLOAT_EQ(union_->GetAttitude(*pilots)->GetOpinion(), 0.6f);
    execute("ChangeGroup");
    EXPECT_EQ(wingman->GetController().As<AIUnitController>()->GetAIGroup(), escort());
}

TEST_F(WorldActions, ARecordKeepsItsReferencesAndALoadedListHoldsOnlyTheLiveEntriesOnce) {
    struct Case {
        const char* name;
        // Each check casts the action to its class with a static_cast. That holds only while the
        // name in the table belongs to an action of that class, so change the two together.
        std::function<void(EngineAction&)> check;
    };
    const Case cases[] = {
        {"GroupOff",
         [&](EngineAction& read) {
             EXPECT_EQ(static_cast<Action_AiGroupActive&>(read).Target, escort());
             EXPECT_FALSE(static_cast<Action_AiGroupActive&>(read).Active);
         }},
        {"DockWingman",
         [&](EngineAction& read) {
             EXPECT_EQ(static_cast<Action_DockShip&>(read).Dock, unitNamed("HavenStation"));
             EXPECT_EQ(static_cast<Action_DockShip&>(read).Units, (std::vector<Ref<Unit>>{wingman}));
         }},
        {"War",
         [&](EngineAction& read) {
             // Vectors compare in order, so the list must come back complete and in the order in
             // which it was saved.
             EXPECT_EQ(
                 static_cast<Action_SetFactionNeutrality&>(read).TargetFactions,
                 (std::vector<Ref<Faction>>{factionNamed("Raiders"), factionNamed("Union"), factionNamed("Pilot")}));
         }},
    };
    for (const Case& c : cases) {
        const Ref<EngineAction> saved = action(c.name);
        BinaryWriter writer;
        saved->WriteBinary(writer, *engine);
        // A marker right behind the record: if ReadBinary took a byte too many or too few, the
        // next integer would not be 12345.
        writer.WriteInt32(12345);
        // Made from the saved action's own kind, so one loop serves different classes. The new
        // component has been given no references, so what the checks find must come from the
        // record.
        const Ref<EngineAction> read =
            Ref<Component>(GameObject::Create("Read")->AddComponent(saved->GetComponentKind())).As<EngineAction>();
        const std::vector<std::uint8_t> bytes = writer.TakeBytes();
        BinaryReader reader(bytes);
        read->ReadBinary(reader, *engine);
        EXPECT_EQ(reader.ReadInt32(), 12345) << c.name << " read what it wrote, no more";
        c.check(*read);
    }

    // A unit gone by the time the record is read drops out of the list.
    const Ref<Action_DockShip> docking = GameObject::Create("Docking")->AddComponent<Action_DockShip>();
    docking->Units = {wingman, unitNamed("RaiderShip")};
    BinaryWriter writer;
    docking->WriteBinary(writer, *engine);
    // Destroyed at once and not at the end of a frame, because the record is read back without a
    // frame between.
    DestroyImmediate(Ref<GameObject>(unitNamed("RaiderShip")->GetGameObject()));
    const std::vector<std::uint8_t> bytes = writer.TakeBytes();
    BinaryReader reader(bytes);
    // Read into the same component, which still lists both units. Ending with the wingman alone
    // shows that reading replaces the list: if it added to it, the wingman would be there twice.
    docking->ReadBinary(reader, *engine);
    EXPECT_EQ(docking->Units, (std::vector<Ref<Unit>>{wingman}));
}

} // namespace
} // namespace gatewake
