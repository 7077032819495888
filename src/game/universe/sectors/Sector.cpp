/*
 * Keeps a sector's unit lists, its links to neighbours and its registration with the engine.
 * `Init` makes the lists and binds the engine, so it comes before any unit is added; destroying
 * the component unbinds it again. Jump distances come from a search that walks from sector to
 * sector along their links, using scratch containers that all sectors share. The overlap helpers
 * treat units as spheres with their shield ring radius and push or relocate those that intersect.
 */
#include "game/universe/sectors/Sector.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/TransformExtensions.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(Sector);

int Sector::idCounter = Sector::FirstUniqueId;
std::unordered_map<const Sector*, int> Sector::connectingSectors;
std::deque<Sector::ConnectingSceneNode> Sector::connectingSceneNodeQueue;

// The scratch containers hold plain sector pointers, so clearing them keeps none that point into a
// game that has ended.
const StaticReset Sector::staticReset{[] {
    idCounter = FirstUniqueId;
    connectingSectors.clear();
    connectingSceneNodeQueue.clear();
}};

Sector::Sector() {
    neighbors.reserve(NeighborCapacity);
}

void Sector::Describe(Fields& fields) {
    fields("BackgroundRotation", backgroundRotation);
    fields("WorldGenerationSectorType", worldGenerationSectorType);
    fields("RandomSeed", RandomSeed);
    fields("UniqueId", UniqueId);
    fields("ActiveSceneResourceName", ActiveSceneResourceName);
    fields("LightRotation", LightRotation);
    fields("Description", Description);
    fields("GateDistanceMultiplier", GateDistanceMultiplier);
    fields("MapPosition", MapPosition);
    fields("Name", Name);
    fields("SecurityLevel", SecurityLevel, Fraction);
    fields("ThumbnailImageName", ThumbnailImageName);
    // The engine loads the scene by this name when the sector becomes the active one.
    fields.Check("ActiveSceneResourceName", [this]() -> std::string {
        // An empty name is accepted. Any other is tried by loading it, so a wrong name shows when
        // the fields are checked and not first when the sector becomes active.
        if (ActiveSceneResourceName.empty() || EngineWQD::LoadActiveScene(ActiveSceneResourceName))
            return {};
        return Format("ActiveSceneResourceName '{0}' names no sector scene.", ActiveSceneResourceName);
    });
}

void Sector::Init() {
    for (const EnumEntry& entry : EnumEntries<UnitType>()) {
        std::vector<Ref<Unit>> units;
        units.reserve(UnitListCapacity);
        const auto type = static_cast<UnitType>(entry.value);
        // An existing list is emptied in place, so a pointer from `GetUnitsByType` still leads to
        // the list, but iterators and references to its elements do not survive the call.
        if (std::vector<Ref<Unit>>* present = unitsByType.Find(type))
            *present = std::move(units);
        else
            unitsByType.Add(type, std::move(units));
    }
    if (hasInit)
        return;
    // Set whether or not an engine is running. If none is, later calls will not bind the sector
    // either, and `SetEngine` has to be called directly.
    hasInit = true;
    SetEngine(EngineWQD::GetInstance().Get());
}

void Sector::SetEngine(EngineWQD* value) {
    if (engine == value)
        return;
    // The local reference keeps the old engine alive through its deregistration, by which time the
    // member already names the new one.
    const Ref<EngineWQD> oldEngine = engine;
    engine = value;
    if (oldEngine)
        oldEngine->DeregisterSector(*this);
    if (!value)
        return;
    // Registration goes by id, so the id has to exist first. `AssignUniqueId` looks for a free one
    // in the new engine, which is already stored at this point.
    if (UniqueId < 0)
        AssignUniqueId();
    // A clash of ids is logged but does not stop the registration that follows.
    if (const Ref<Sector> existing = value->GetSectorById(UniqueId))
        Log::Error("Scene {0} has non-unique id. Existing: {1}", *this, *existing);
    value->RegisterSector(*this);
}

bool Sector::IsActive() const {
    return engine && engine->GetActiveSector() == this;
}

bool Sector::IsValid() const {
    return static_cast<bool>(engine);
}

void Sector::AssignUniqueId() {
    // The counter stays on the id it hands out and moves on only once that id is registered, so
    // register a sector before assigning the next id. With 100000 and 100001 taken, the loop stops
    // at 100002. Without an engine nothing is compared and the counter's present value is used.
    while (engine && engine->GetSectorById(idCounter))
        ++idCounter;
    UniqueId = idCounter;
}

// ---- Units ----

const std::vector<Ref<Unit>>* Sector::GetUnitsByType(UnitType type) const {
    return unitsByType.Find(type);
}

void Sector::AddUnit(Unit& unit) {
    unitsByType[unit.GetUnitType()].push_back(unit);
}

void Sector::RemoveUnit(Unit& unit) {
    std::vector<Ref<Unit>>* units = unitsByType.Find(unit.GetUnitType());
    if (!units)
        return;
    // Removes one entry and keeps the order of the rest; a unit that is not listed is ignored.
    const auto place = std::ranges::find(*units, Ref<Unit>(unit));
    if (place != units->end())
        units->erase(place);
}

// The length of the list as it stands; the units in it are not examined.
int Sector::GetCountOfUnitType(UnitType type) const {
    const std::vector<Ref<Unit>>* units = GetUnitsByType(type);
    return units ? static_cast<int>(units->size()) : 0;
}

int Sector::GetCountOfStationPurpose(StationPurpose purpose) const {
    const std::vector<Ref<Unit>>* stations = GetUnitsByType(UnitType::Station);
    if (!stations)
        return 0;
    int count = 0;
    for (const Ref<Unit>& station : *stations) {
        const UnitClass* unitClass = station ? station->GetUnitClass().Get() : nullptr;
        if (unitClass && unitClass->stationPurpose == purpose)
            ++count;
    }
    return count;
}

int Sector::CalculateNewStationUnitClassNumber(const UnitClass& unitClass) const {
    const std::vector<Ref<Unit>>* stations = GetUnitsByType(UnitType::Station);
    if (!stations)
        return 0;
    // Starting at -1 makes the first number 0. Gaps are not filled: stations numbered 0, 1 and 4
    // give 5. A negative number means an unnumbered station and is passed over.
    int largest = -1;
    for (const Ref<Unit>& station : *stations) {
        if (!station || station->GetUnitClass() != &unitClass)
            continue;
        const UnitComponentHolder* holder = station->GetComponents().Get();
        if (holder && holder->StationUnitClassNumber >= 0)
            largest = std::max(largest, holder->StationUnitClassNumber);
    }
    return largest + 1;
}

void Sector::UpdateAllUnitsVisibility() {
    // Goes through the direct children of the sector's object and not through `unitsByType`, so a
    // unit parented deeper is not reached. Units without an active unit are skipped.
    for (const Ref<Unit>& unit : TransformExtensions::GetComponentsInImmediateChildren<Unit>(GetGameObject()))
        if (const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit())
            activeUnit->UpdateVisibility();
}

// ---- Neighbours and jumps ----

Ref<JumpGate> Sector::GetConnectingGate(const Sector& neighbor) const {
    for (const SceneNeighbor& link : neighbors)
        if (link.sector == &neighbor)
            return link.ConnectingGate;
    return {};
}

// Adds one direction only; the way back is a link that the other sector holds itself.
void Sector::AddNeighbor(Sector* scene, JumpGate* connectingGate) {
    if (!scene)
        throw std::invalid_argument("Value cannot be null. (Parameter 'scene')");
    if (!connectingGate)
        throw std::invalid_argument("Value cannot be null. (Parameter 'connectingGate')");
    // Keeps each pair unique, but a link added again moves to the end. With gates g1 and g2 to the
    // same sector, in that order, adding g1 again makes `GetConnectingGate` return g2.
    std::erase_if(neighbors, [&](const SceneNeighbor& link) {
        return link.sector == scene && link.ConnectingGate == connectingGate;
    });
    neighbors.emplace_back(Ref<Sector>(scene), Ref<JumpGate>(connectingGate));
}

bool Sector::RemoveNeighbor(const Sector& neighbor, const JumpGate& connectingGate) {
    // Both sector and gate have to match, so another gate to the same neighbour keeps its link.
    const auto place = std::ranges::find_if(neighbors, [&](const SceneNeighbor& link) {
        return link.sector == &neighbor && link.ConnectingGate == &connectingGate;
    });
    if (place == neighbors.end())
        return false;
    neighbors.erase(place);
    return true;
}

int Sector::CalculateSceneJumpDistance(const Sector& target) const {
    // A search that finds its target returns from inside the loop and leaves both containers
    // filled, so each search clears them first.
    connectingSectors.clear();
    connectingSceneNodeQueue.clear();
    connectingSceneNodeQueue.push_back({0, this});
    while (!connectingSceneNodeQueue.empty()) {
        // Copied, because `pop_front` destroys the front element.
        const ConnectingSceneNode node = connectingSceneNodeQueue.front();
        connectingSceneNodeQueue.pop_front();
        // Recognised when taken, not when queued, so the first answer is the fewest jumps.
        if (node.sector == &target)
            return node.Jumps;
        // A sector can be queued more than once before its first visit. If A links to B and C, and
        // both link to D, then D is queued twice at 2 jumps; the second entry stops here instead
        // of queueing D's neighbours again.
        if (!connectingSectors.try_emplace(node.sector, node.Jumps).second)
            continue;
        for (const SceneNeighbor& link : node.sector->neighbors) {
            const Sector* next = link.sector.Get();
            if (next && !connectingSectors.contains(next))
                connectingSceneNodeQueue.push_back({node.Jumps + 1, next});
        }
    }
    // Links are followed in their own direction only, so a sector that links to this one may still
    // be unreachable from it.
    return -1;
}

int Sector::GetJumpDistanceTo(const Sector& scene) const {
    return engine ? engine->GetSceneJumpCount(*this, scene) : CalculateSceneJumpDistance(scene);
}

float Sector::GetActualGateDistance() const {
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (!engine || !engine->world)
        return WorldBase::DefaultGateDistance * GateDistanceMultiplier;
    return GetActualGateDistance(*engine->world);
}

float Sector::GetActualGateDistance(const WorldBase& world) const {
    return world.GateDistance * GateDistanceMultiplier;
}

// ---- Overlaps ----

bool Sector::UnitIntersectsArea(const Unit& unit, const Vec3& position, float radius, float& dist) {
    dist = static_cast<float>(Distance(unit.GetTransform().GetPosition(), position));
    // Strictly less, so spheres that just touch do not intersect: with radii 30 and 20, a distance
    // of 49 does and 50 does not. `dist` is written in either case.
    return dist < UnitExtensions::GetShieldRingRadius(unit) + radius;
}

bool Sector::UnitsIntersecting(const Unit& u1, const Unit& u2, float& dist) {
    dist = static_cast<float>(Distance(u1.GetTransform().GetPosition(), u2.GetTransform().GetPosition()));
    return dist < UnitExtensions::GetShieldRingRadius(u1) + UnitExtensions::GetShieldRingRadius(u2);
}

void Sector::SeparateUnit(Unit& unit, const Unit& staticUnit) {
    float dist = 0;
    if (UnitsIntersecting(unit, staticUnit, dist))
        SeparateUnit(unit, staticUnit, dist);
}

// `dist` has to be the present distance between the centres, as `UnitsIntersecting` reports it,
// because the length of the push is derived from it and not measured again.
void Sector::SeparateUnit(Unit& unit, const Unit& staticUnit, float dist) {
    const float radiusSum = UnitExtensions::GetShieldRingRadius(unit) + UnitExtensions::GetShieldRingRadius(staticUnit);
    if (dist >= radiusSum)
        return;
    // Units at the same point have no direction apart and stay where they are.
    const Vec3 away = (unit.GetTransform().GetPosition() - staticUnit.GetTransform().GetPosition()).Normalized();
    // With radii 30 and 20 and a distance of 40, the overlap is 10 and the push about 11.
    unit.GetTransform().Translate(away * ((radiusSum - dist) * SeparationMargin));
}

void Sector::SeparateOverlappingUnits() {
    const std::vector<Ref<Unit>>* ships = GetUnitsByType(UnitType::Ship);
    if (!ships)
        return;
    // Needs a `GameController` instance once the ship lists exist; the pointer is not tested.
    const LayerMask mask = GameController::GetInstance()->NonOVerlappingUnitsMask;
    // A copy, so that a change to the live list while ships are being moved cannot upset the loop.
    const std::vector<Ref<Unit>> snapshot = *ships;
    for (const Ref<Unit>& ship : snapshot) {
        if (!ship || ship->IsPlayerCurrentUnit() || ship->IsDocked() || !ship->IsValidAndNotDestroyed())
            continue;
        Transform& transform = ship->GetTransform();
        transform.SetPosition(PhysicsNonOverlappingPositionFinder::Find(
            transform.GetPosition(), UnitExtensions::GetShieldRingRadius(*ship), mask, SeparationRings));
    }
}

void Sector::AutoNameGameObject() {
    GetGameObject().SetName(Format("Scene_{0}_{1}", UniqueId, Name));
}

std::string Sector::ToString() const {
    if (IsDoomed())
        return "Sector";
    return Format("[Sector \"{0}\" ID:{1}]", Name, UniqueId);
}

void Sector::OnDestroy() {
    // Takes the sector out of the engine's register. Links that other sectors hold to this one are
    // not touched here.
    SetEngine(nullptr);
}

} // namespace gatewake
