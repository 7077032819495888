/*
 * Runs a faction's AI: it binds itself to the faction and engine, prepares groups and settings
 * when the world starts, and then manages retirement, repairs, leaders, idle groups and building.
 * Init must come first, because the periodic update does nothing until both faction and engine are
 * known. Each enabled Tick runs one update, in which retirement ends the pass early. Idle checks
 * are timed by Time::Now(), building by scenario time.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIMercenary.h"
#include "game/factions/ai/FactionAIPatrolSettings.h"
#include "game/factions/ai/FactionAIRepairer.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionRetirer.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/factions/spawning/FactionShipBuilder.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionAIBase);

// One list for the AIs of all factions, so that a call sent by one can be seen by others.
std::vector<DistressCall> FactionAIBase::recentDistressCalls;

namespace {

// The list belongs to no instance, so destroying an AI does not empty it; this hands the clearing
// to StaticReset.
const StaticReset reset{[] { FactionAIBase::ClearRecentDistressCalls(); }};

} // namespace

FactionAIBase::FactionAIBase()
    : commsHandler(std::make_unique<DynamicCommsHandler>()), repairer(std::make_unique<FactionAIRepairer>()) {}

// Defined here, where the types held by unique_ptr are complete; deleting them needs their full
// definitions.
FactionAIBase::~FactionAIBase() = default;

void FactionAIBase::Describe(Fields& fields) {
    fields("GroupMaxJumpDist", GroupMaxJumpDist);
    fields("SpawnMode", SpawnMode);
    fields("SpawnOnlyAtOwnedDocks", SpawnOnlyAtOwnedDocks);
}

// ---- Life cycle ----

void FactionAIBase::Init() {
    // The engine doubles as the mark of a finished Init. If none was found, a later call goes
    // through all the steps again.
    if (engine)
        return;
    findFaction();
    if (faction) {
        faction->SetFactionAI(this);
        // An AI template may bring the settings of its kind; a faction's own settings take precedence.
        if (!faction->AISettings)
            faction->AISettings = GetComponent<FactionAISettings>();
        // Creates settings only if neither the faction nor the AI's object supplied them.
        faction->CreateAISettingsIfNull();
    }
    // Comes after the settings are in place, since the patrol settings are looked up on the
    // settings' own object.
    findAIPatrolSettingsIfNull();
    engine = EngineWQD::GetInstance();
    if (!engine) {
        Log::Error("Faction is missing  the engine");
        return;
    }
    if (faction)
        factionTypeInfo = faction->FindFactionTypeInfo();
}

void FactionAIBase::findFaction() {
    // A faction assigned beforehand is kept; the search through the parents is only a fallback.
    if (!faction)
        faction = GetComponentInParent<Faction>();
}

void FactionAIBase::findAIPatrolSettingsIfNull() {
    const Ref<FactionAISettings> settings = GetAISettings();
    if (!settings || settings->PatrolSettings)
        return;
    // May stay null; GetPatrolSettingsOrDefault then falls back to the shared ones.
    settings->PatrolSettings = settings->GetComponent<FactionAIPatrolSettings>();
}

void FactionAIBase::OnWorldInit() {
    if (!faction)
        return;
    // Walks a copy, so changes to the faction's groups during the setup do not disturb the loop.
    // Groups excluded from the faction AI keep their own settings and objectives.
    for (const Ref<AIGroup>& group : std::vector(faction->GetGroups().begin(), faction->GetGroups().end())) {
        if (!group || group->ExcludeFromFactionAI)
            continue;
        if (group->Settings)
            group->Settings->DestroyWhenNoPilots = true;
        SetGroupDefaults(*group);
        // No faction objective repeats or requeues.
        if (const Ref<AIActiveObjective> active = group->GetActiveObjective())
            if (const Ref<AIObjective> definition = active->GetObjectiveData())
                definition->SetCompletionMode(ObjectiveCompleteMode::Destroy);
        for (const Ref<AIObjective>& queued : group->ObjectiveQueue)
            if (queued)
                queued->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    }
    faction->CreateAISettingsIfNull();
    // Mercenaries keep their alliances, however many they have.
    if (faction->factionType != FactionType::Mercenary) {
        BreakAlliancesIfMinorFaction();
        ReduceAlliancesIfTooMany();
    }
    // Comes last, so the check above still sees the faction type held before the template's type
    // replaces it.
    reapplyTemplateSettings();
}

void FactionAIBase::reapplyTemplateSettings() {
    if (!engine || !faction)
        return;
    const Ref<Faction> prefab = engine->GetFactionPrefabById(faction->UniqueId);
    if (!prefab)
        return;
    // Inactive children are searched as well, so a template whose settings object is switched off
    // still counts.
    const Ref<FactionAISettings> templateSettings =
        prefab->AISettings ? prefab->AISettings : prefab->GetComponentInChildren<FactionAISettings>(Inactive::Include);
    // Just these two values are taken over; the faction's other AI settings stay as they are.
    if (templateSettings && faction->AISettings) {
        faction->AISettings->DailyIncome = templateSettings->DailyIncome;
        faction->AISettings->HostileWithAll = templateSettings->HostileWithAll;
    }
    faction->TradeEfficiency = prefab->TradeEfficiency;
    faction->Agression = prefab->Agression;
    faction->Virtue = prefab->Virtue;
    faction->factionType = prefab->factionType;
}

void FactionAIBase::OnNewGame() {
    onNewGame();
}

void FactionAIBase::Tick() {
    if (IsEnabled())
        update();
}

void FactionAIBase::NameSceneObjectAfterAIType() {
    GetGameObject().SetName(EnumName(GetAIType()));
}

void FactionAIBase::OnDestroy() {
    // Unregisters only itself: if another AI has taken over the faction in the meantime, that one
    // must stay registered.
    if (faction && faction->GetFactionAI() == this)
        faction->SetFactionAI(nullptr);
}

void FactionAIBase::update() {
    if (!faction || !engine)
        return;
    const Ref<WorldBase> world = engine->world;
    // Without a world no faction retires. After a retirement the pass stops, so that a retired
    // faction does not go on to repair, recruit or build.
    if (world && world->AllowFactionRetire && RetireFactionWhenNeeded())
        return;
    RepairGroups();
    CreateLeaderAtOwnedStationIfNone();
    PickLeaderFromExisingPilotsIfNone();
    const float now = static_cast<float>(Time::Now());
    // Pilots are given ships before idle groups are handled, so the groups are processed with the
    // crews just assigned.
    if (now > nextCheckForIdles) {
        AssignPilotsToIdleShips();
        ProcessIdleGroups();
        nextCheckForIdles = now + CheckForIdleFrequency;
    }
    // Unlike retirement, building goes ahead when there is no world to forbid it. The next time is
    // set even if both kinds of building are disallowed, so the test is not repeated on each
    // update.
    if (nextBuildUnitsTime < engine->ScenarioElapsedTime) {
        if (!world || world->AllowFactionStationBuild)
            BuildStations();
        if (!world || world->AllowFactionShipsBuild)
            GetShipBuilder().BuildShips(false, 1.0f, DefaultShipBuildCap);
        SetNextBuildUnitsTime();
    }
    if (faction && faction->factionType == FactionType::Mercenary)
        FactionAIMercenary::Update(*this);
}

// ---- Accessors ----

Ref<FactionAISettings> FactionAIBase::GetAISettings() const {
    if (!faction)
        return nullptr;
    // Creates missing settings on demand although the method is const; the change is made to the
    // faction, not to the AI.
    if (!faction->AISettings)
        faction->CreateAISettingsIfNull();
    return faction->AISettings;
}

FactionShipBuilder& FactionAIBase::GetShipBuilder() {
    // Built on first use, and told which AI it serves before anyone can use it.
    if (!shipBuilder) {
        shipBuilder = std::make_unique<FactionShipBuilder>();
        shipBuilder->SetFactionAI(this);
    }
    return *shipBuilder;
}

void FactionAIBase::SetFactionTypeInfo(FactionTypeInfo* value) {
    factionTypeInfo = value;
}

Ref<FactionAIPatrolSettings> FactionAIBase::GetPatrolSettingsOrDefault() const {
    const Ref<FactionAISettings> settings = GetAISettings();
    // The faction's own patrol settings win over the ones shared by all factions, which may
    // themselves be null.
    if (settings && settings->PatrolSettings)
        return settings->PatrolSettings;
    return Faction::GetFactionSettings().AIPatrolSettings;
}

bool FactionAIBase::RetireFactionWhenNeeded() {
    if (!faction || !FactionRetirer::ShouldRetireFaction(*faction))
        return false;
    FactionRetirer::RetireFaction(*faction);
    // True tells update that the faction has just been retired and the pass must end.
    return true;
}

} // namespace gatewake
