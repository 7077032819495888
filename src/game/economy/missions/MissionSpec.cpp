/*
 * Keeps a mission offer linked to its engine, station and faction, and turns it into a running
 * mission when a faction accepts it. Each setter removes the offer from the old owner's list
 * before adding it to the new one, so the links should be changed through the setters. Init makes
 * the first links, and Cleanup undoes them through the same setters with null.
 */
#include "game/economy/missions/MissionSpec.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

int MissionSpec::IdCounter = 0;

namespace {

// Hands the reset over during static initialisation, so that the search for ids can begin at 0
// again.
const StaticReset staticReset{[] { MissionSpec::ResetIdCounter(); }};

} // namespace

void MissionSpec::ResetIdCounter() {
    IdCounter = 0;
}

void MissionSpec::Describe(Fields& fields) {
    fields("Faction", faction, Optional);
    fields("ExpiryTime", ExpiryTime);
    fields("MissionDataPrefab", MissionDataPrefab);
    fields("ProfitCredits", profitCredits);
    fields("RewardCredits", rewardCredits);
    fields("UniqueId", uniqueId);
    fields("Unit", unit, Optional);
}

// Expiry plays no part here; WaitTimeExpired answers that separately.
bool MissionSpec::IsValid() const {
    return unit && faction;
}

int MissionSpec::CalculateProfitCredits(float) const {
    return 0;
}

int MissionSpec::CalculateRewardCredits(float) const {
    return 0;
}

// Uses the stored profit, so SetProfitCredits has to come first. With the default settings a
// profit of 35000 gives 0.005 + 35000 / 350000 = 0.105. The defaults also serve when there is no
// engine or no configured settings.
float MissionSpec::CalculateCompletionOpinionChange() const {
    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    const MissionSettings defaults;
    const MissionSettings* configured = anyEngine ? anyEngine->GetGameSettings().missionSettings.Get() : nullptr;
    const MissionSettings& settings = configured ? *configured : defaults;
    return settings.CompletionMinOpinionChange +
           static_cast<float>(profitCredits) / settings.CompletionOpinionChangeReferenceValue;
}

void MissionSpec::SetEngine(EngineWQD* value) {
    if (engine.Get() == value)
        return;
    if (const Ref<EngineWQD> old = engine)
        old->DeregisterMissionSpec(*this);
    engine = value;
    if (!value)
        return;
    if (uniqueId < 0) {
        // With ids 0 and 1 registered, a counter at 0 moves on to 2. It stays at the id it hands
        // out, and the next search steps past it because the offer is registered below.
        while (value->GetMissionSpecByid(IdCounter))
            ++IdCounter;
        uniqueId = IdCounter;
    } else if (const Ref<MissionSpec> holder = value->GetMissionSpecByid(uniqueId); holder && holder.Get() != this) {
        // A clash is only logged: the offer keeps its id and registration goes ahead.
        Log::Error("Mission spec has non-unique id: {0} ({1})", uniqueId, GetObjectName());
    }
    value->RegisterMissionSpec(*this);
}

void MissionSpec::SetUnit(Unit* value) {
    if (unit.Get() == value)
        return;
    // An offer without its own engine uses the running one, so it can be placed at a station
    // before SetEngine.
    const Ref<EngineWQD> registry = engine ? engine : EngineWQD::GetInstance();
    if (const Ref<Unit> old = unit; old && registry)
        registry->DeregisterMissionSpecFromUnit(*old, *this);
    unit = value;
    if (value && registry)
        registry->RegisterMissionSpecAtUnit(*value, *this);
    reparent();
}

void MissionSpec::SetFaction(Faction* value) {
    if (faction.Get() == value)
        return;
    if (const Ref<Faction> old = faction)
        std::erase_if(old->GetMissionSpecs(), [this](const Ref<MissionSpec>& spec) { return spec.Get() == this; });
    faction = value;
    if (value)
        value->GetMissionSpecs().push_back(Ref<MissionSpec>(this));
    reparent();
}

void MissionSpec::reparent() {
    GameObject& object = GetGameObject();
    // OnDestroy also arrives here through Cleanup, and an object already being destroyed is left
    // under its parent.
    if (object.IsDoomed())
        return;
    object.SetParent(unit ? Ref<GameObject>(&unit->GetGameObject()) : nullptr, Keep::LocalPose);
    object.GetTransform().SetLocalPosition(Vec3());
}

void MissionSpec::Init() {
    if (hasInit)
        return;
    // The engine comes first because it supplies the id and the registry that SetUnit uses. The
    // faction is then replaced by the station's, so a caller that wants another must set it after
    // Init.
    SetEngine(EngineWQD::GetInstance().Get());
    const Ref<Unit> station = GetComponentInParent<Unit>();
    SetUnit(station.Get());
    SetFaction(station ? station->GetFaction().Get() : nullptr);
    hasInit = true;
    // The name contains the id, which SetEngine has assigned by now.
    GetGameObject().SetName(GetSceneObjectName());
}

bool MissionSpec::WaitTimeExpired() const {
    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    // The comparison is strict: an offer with expiry time 600 still stands at 600 and has expired
    // just after. Without an engine nothing expires.
    return anyEngine && ExpiryTime < anyEngine->ScenarioElapsedTime;
}

Ref<Mission> MissionSpec::CreateMission(Faction& factionTakingOnMission) {
    const Ref<Mission> mission = createMission();
    if (!mission)
        return nullptr;
    mission->MissionGiverFaction = faction;
    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    const Ref<WorldBase> world = anyEngine ? anyEngine->world : nullptr;
    mission->GetGameObject().SetParent(world ? Ref<GameObject>(&world->GetGameObject()) : nullptr, Keep::LocalPose);
    mission->GetGameObject().GetTransform().SetLocalPosition(Vec3());
    mission->MissionRewardCredits = rewardCredits;
    mission->FailureOpinionChange = CalculateFailureOpinionChange();
    mission->CompletionOpinionChange = CalculateCompletionOpinionChange();
    mission->SetOwnerFaction(&factionTakingOnMission);
    // Runs last, so the mission starts with its giver, owner, reward and opinion changes already
    // filled in.
    mission->Init();
    return mission;
}

void MissionSpec::SafeDestroy() {
    // Unlinks the offer at once instead of waiting for OnDestroy. The second Cleanup from there
    // does nothing, since each setter returns when its value is already null.
    Cleanup();
    Destroy(Ref<GameObject>(&GetGameObject()));
}

void MissionSpec::Cleanup() {
    SetUnit(nullptr);
    SetFaction(nullptr);
    // Cleared last because SetUnit needs the engine to find the registry that lists the offer at
    // its station.
    SetEngine(nullptr);
}

std::string MissionSpec::GetSceneObjectName() const {
    return Format("{0}: {1}", GetComponentKind().GetName(), uniqueId);
}

void MissionSpec::OnDestroy() {
    Cleanup();
}

} // namespace gatewake
