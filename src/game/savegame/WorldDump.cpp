/*
 * Writes the state of a running world as one JSON text, in a form meant to come out the same after
 * saving and loading. ToJson opens the outer object, passes a single JsonText through the section
 * writers in a fixed order, closes the object and takes the text. Each section writer adds one key
 * with one value and relies on JsonText for commas and escapes. Entries are written in the order
 * in which the engine's lists give them, with no sorting, so two dumps match only if those lists
 * agree in order.
 */
#include "game/savegame/WorldDump.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/AIObjectiveType.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionStage.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Enum.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace gatewake {

namespace {

/// Builds one JSON text: values are written in the order they are given, and the writer puts the commas.
class JsonText {
public:
    static constexpr double PositionSteps = 100;

    void BeginObject() { open('{'); }
    void EndObject() { close('}'); }
    void BeginArray() { open('['); }
    void EndArray() { close(']'); }

    // Must be followed by exactly one value. The key takes the comma that parts it from the member
    // before, then sets afterKey so that its value does not add another one after the colon.
    void Key(std::string_view name) {
        separate();
        writeString(name);
        text += ':';
        afterKey = true;
    }

    // An int argument would be ambiguous between this overload and the one for double, as both
    // need a conversion of equal rank. Callers therefore cast to long long or double, and the cast
    // decides the form of the text.
    void Number(long long value) {
        separate();
        text += std::to_string(value);
    }

    /// As the 32-bit float that a save keeps, in the fewest digits that read back as that float, so that a
    /// saved and loaded world writes the same text.
    void Number(double value) {
        separate();
        const auto kept = static_cast<float>(value);
        if (!std::isfinite(kept)) {
            text += "null";
            return;
        }
        char written[64];
        // Nine significant digits are enough to tell any two 32-bit floats apart, and %g drops
        // trailing zeros: 1.5 gives 1.5, while 0.1 gives 0.100000001, since the nearest float lies
        // slightly above it. The longest result, with sign, point and exponent, is far below the
        // 64 bytes.
        std::snprintf(written, sizeof written, "%.9g", static_cast<double>(kept));
        text += written;
    }

    void Bool(bool value) {
        separate();
        text += value ? "true" : "false";
    }

    void String(std::string_view value) {
        separate();
        writeString(value);
    }

    void Null() {
        separate();
        text += "null";
    }

    /// To the hundredth: a docked ship's place is worked out again from its carrier's when it loads, a float's
    /// last bit apart.
    void Position(const Vec3& position) {
        BeginArray();
        // A coordinate of 12.2519 becomes 1225.19, rounds to 1225 and is written as 12.25. Two
        // values that differ only in their last bits usually land on the same step.
        for (const double coordinate : {position.x, position.y, position.z})
            Number(std::round(coordinate * PositionSteps) / PositionSteps);
        EndArray();
    }

    /// The id of an object that may be gone, or null.
    template <class T>
    void IdOf(const Ref<T>& object) {
        // T needs a member spelled UniqueId. Objects whose id is spelled otherwise or is read
        // through a getter are written with Number instead.
        if (object)
            Number(static_cast<long long>(object->UniqueId));
        else
            Null();
    }

    // Moves the text out, so it has to be the last call on an object; what stays behind is
    // unspecified.
    std::string Take() { return std::move(text); }

private:
    void open(char bracket) {
        separate();
        text += bracket;
        first = true;
    }

    // No comma is asked for before a closing bracket. Clearing first makes the next sibling in the
    // parent add one, even when the container just closed was empty.
    void close(char bracket) {
        text += bracket;
        first = false;
    }

    // Runs before each key and each value. For {"a":[1,2],"b":3}: a is first and adds nothing, the
    // array follows a key and only clears afterKey, 1 is first in the array, 2 adds a comma, b
    // adds one since close cleared first, and 3 follows a key.
    void separate() {
        if (afterKey) {
            afterKey = false;
            return;
        }
        if (!first && !text.empty())
            text += ',';
        first = false;
    }

    void writeString(std::string_view value) {
        text += '"';
        for (const char character : value) {
            // Without the unsigned cast, a byte from 0x80 up would be negative where char is
            // signed and would count as a control character. With it, UTF-8 text is copied through
            // unchanged.
            const auto code = static_cast<unsigned char>(character);
            if (character == '"' || character == '\\') {
                text += '\\';
                text += character;
            } else if (code < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
                text += escaped;
            } else {
                text += character;
            }
        }
        text += '"';
    }

    std::string text;
    // True while the innermost open container has no element yet. One flag serves any depth,
    // because a container that has just closed is itself an element of its parent, so the parent
    // is then known not to be empty.
    bool first = true;
    bool afterKey = false;
};

void writeSectors(JsonText& json, const EngineWQD& engine) {
    json.Key("sectors");
    json.BeginArray();
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(sector->UniqueId));
        json.Key("name");
        json.String(sector->Name);
        json.Key("position");
        json.Position(sector->MapPosition);
        json.EndObject();
    }
    json.EndArray();
}

/// A docked unit is where its bay is: the pilot of a docked ship in a sector out of sight may still steer it towards
/// a navpoint, which moves nothing the game shows and which undocking and loading put back at the bay.
Vec3 whereUnitIs(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (const Ref<UnitHangarBay> bay = holder ? holder->GetDockedInHangarBay() : nullptr)
        return bay->GetTransform().GetPosition();
    return unit.GetTransform().GetPosition();
}

void writeComponents(JsonText& json, const Unit& unit) {
    json.Key("components");
    json.BeginArray();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // Gives the loop an empty list to walk when the unit has no holder, so that the unit still
    // gets its components array.
    const std::vector<Ref<ComponentBay>> noBays;
    for (const Ref<ComponentBay>& bay : holder ? holder->GetBays() : noBays) {
        const Ref<ComponentBase> component = bay ? bay->GetInstalledComponent() : nullptr;
        if (!component)
            continue;
        json.BeginObject();
        json.Key("bay");
        json.Number(static_cast<long long>(bay->Id));
        json.Key("class");
        json.IdOf(bay->GetInstalledComponentClass());
        json.Key("health");
        json.Number(static_cast<double>(component->GetHealthPoints()));
        json.EndObject();
    }
    json.EndArray();
}

void writeCargo(JsonText& json, const Unit& unit) {
    json.Key("cargo");
    json.BeginArray();
    if (const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent())
        for (const CargoBayItem& item : hold->GetCargoItems()) {
            json.BeginObject();
            json.Key("class");
            json.IdOf(item.cargoClass);
            json.Key("quantity");
            json.Number(static_cast<long long>(item.Quantity));
            json.EndObject();
        }
    json.EndArray();
}

void writeUnits(JsonText& json, const EngineWQD& engine) {
    json.Key("units");
    json.BeginArray();
    // Only what a save keeps: a unit on its way out or a shot in flight is not saved.
    for (const Ref<Unit>& unit : SaveGameWriter160::GetWritableUnits(engine)) {
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(unit->UniqueId));
        json.Key("name");
        json.String(unit->UnitName);
        json.Key("class");
        // Written by hand because this class spells its id UniqueID, which IdOf does not accept.
        if (const Ref<UnitClass> unitClass = unit->GetUnitClass())
            json.Number(static_cast<long long>(unitClass->UniqueID));
        else
            json.Null();
        json.Key("faction");
        json.IdOf(unit->GetFaction());
        json.Key("sector");
        json.IdOf(unit->GetSector());
        json.Key("position");
        json.Position(whereUnitIs(*unit));
        json.Key("hull");
        // A null says that the unit has no destructible part, which keeps it apart from a hull at
        // 0.
        if (const Ref<DestructableUnit> hull = unit->GetDestructable())
            json.Number(static_cast<double>(hull->GetCurrentHealth()));
        else
            json.Null();
        writeComponents(json, *unit);
        writeCargo(json, *unit);
        json.EndObject();
    }
    json.EndArray();
}

void writeFactions(JsonText& json, const EngineWQD& engine) {
    json.Key("factions");
    json.BeginArray();
    for (const Ref<Faction>& faction : engine.Factions) {
        if (!faction)
            continue;
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(faction->UniqueId));
        json.Key("name");
        json.String(faction->Name);
        json.Key("credits");
        json.Number(static_cast<long long>(faction->GetCredits()));
        json.Key("attitudes");
        json.BeginArray();
        for (const Ref<FactionAttitude>& attitude : faction->GetAttitudes()) {
            if (!attitude || !attitude->TargetFaction)
                continue;
            json.BeginObject();
            json.Key("faction");
            json.IdOf(attitude->TargetFaction);
            json.Key("neutrality");
            json.String(EnumName(attitude->neutrality));
            json.Key("opinion");
            json.Number(static_cast<double>(attitude->GetOpinion()));
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// Writes nothing at all when there is no valid waypoint, so it may be called only inside an array.
// After a Key it would leave that key without a value, and the pending afterKey would swallow the
// next comma.
void writeWaypoint(JsonText& json, const std::optional<PlayerWaypoint>& waypoint) {
    if (!waypoint || !waypoint->IsValid())
        return;
    json.BeginObject();
    json.Key("unit");
    json.IdOf(waypoint->TargetUnit);
    json.Key("sector");
    json.IdOf(waypoint->GetTargetSector());
    json.Key("position");
    json.Position(waypoint->GetTargetPosition());
    json.EndObject();
}

void writePlayer(JsonText& json, const EngineWQD& engine) {
    json.Key("player");
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    if (!player) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("credits");
    json.Number(static_cast<long long>(player->GetCredits()));
    json.Key("level");
    json.Number(static_cast<long long>(player->GetLevel()));
    json.Key("experience");
    json.Number(static_cast<long long>(player->GetXP()));
    json.Key("unit");
    json.IdOf(engine.GetPlayerUnit());
    json.Key("waypoints");
    json.BeginArray();
    // The array holds at most one entry, the waypoint of the custom path; with no controller, no
    // path or no valid waypoint it stays empty.
    if (const Ref<PlayerWaypointController> waypoints = player->GetWaypointController())
        if (waypoints->CustomPath)
            writeWaypoint(json, waypoints->CustomPath->GetWaypoint());
    json.EndArray();
    json.EndObject();
}

void writeGroups(JsonText& json, const EngineWQD& engine) {
    json.Key("groups");
    json.BeginArray();
    for (const Ref<AIGroup>& group : engine.AIGroups) {
        if (!group)
            continue;
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(group->UniqueId));
        json.Key("faction");
        json.IdOf(group->GetFaction());
        json.Key("pilots");
        json.BeginArray();
        // Pilots are listed by the id of their person. A null controller is skipped, but a
        // controller without a person still takes a place in the array as null.
        for (const Ref<AIUnitController>& controller : group->GetControllers())
            if (controller)
                json.IdOf(controller->GetPerson());
        json.EndArray();
        json.Key("objectives");
        json.BeginArray();
        for (const Ref<AIObjective>& objective : group->ObjectiveQueue)
            if (objective)
                json.String(EnumName(objective->GetObjectiveType()));
        json.EndArray();
        json.Key("running");
        // The running objective is reported apart from the queue. Its data sits one link further
        // on, so both links are tested before the type is read.
        const Ref<AIActiveObjective> running = group->GetActiveObjective();
        const Ref<AIObjective> runningData = running ? running->GetObjectiveData() : nullptr;
        if (runningData)
            json.String(EnumName(runningData->GetObjectiveType()));
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
}

void writeMissions(JsonText& json, const EngineWQD& engine) {
    json.Key("missions");
    json.BeginArray();
    for (const Ref<Mission>& mission : engine.GetMissions()) {
        if (!mission)
            continue;
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(mission->GetUniqueId()));
        json.Key("data");
        json.IdOf(mission->missionData);
        json.Key("owner");
        json.IdOf(mission->GetOwnerFaction());
        json.Key("stage");
        // The stage is identified by the name of its game object; a mission with no current stage
        // gives null.
        if (mission->CurrentStage)
            json.String(mission->CurrentStage->GetGameObject().GetName());
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
}

void writePassengers(JsonText& json, const EngineWQD& engine) {
    json.Key("passengers");
    json.BeginArray();
    for (const Ref<PassengerGroup>& group : engine.GetPassengerGroups()) {
        if (!group)
            continue;
        json.BeginObject();
        json.Key("id");
        json.Number(static_cast<long long>(group->GetUniqueId()));
        json.Key("count");
        json.Number(static_cast<long long>(group->GetPassengerCount()));
        json.Key("unit");
        json.IdOf(group->GetCurrentUnit());
        json.Key("source");
        json.IdOf(group->GetSource());
        json.Key("destination");
        json.IdOf(group->GetDestination());
        json.EndObject();
    }
    json.EndArray();
}

// Flattens the boards of all factions into one array, so each entry carries the id of the faction
// whose board it is on. A null faction and a faction without a board are dropped by the same test.
void writeBounties(JsonText& json, const EngineWQD& engine) {
    json.Key("bounties");
    json.BeginArray();
    for (const Ref<Faction>& faction : engine.Factions) {
        const Ref<FactionBountyBoard> board = faction ? faction->GetBountyBoard() : nullptr;
        if (!board)
            continue;
        for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems()) {
            if (!item)
                continue;
            json.BeginObject();
            json.Key("board");
            json.Number(static_cast<long long>(faction->UniqueId));
            json.Key("source");
            json.IdOf(item->Source);
            json.Key("person");
            json.IdOf(item->person);
            json.Key("bounty");
            json.Number(static_cast<long long>(item->Bounty));
            json.EndObject();
        }
    }
    json.EndArray();
}

} // namespace

// The sections take the engine by const reference, and each leaves its own array or object closed,
// so one can be added or moved without touching the commas. Moving one does change the text.
std::string WorldDump::ToJson(EngineWQD& engine) {
    JsonText json;
    json.BeginObject();
    writeSectors(json, engine);
    writeUnits(json, engine);
    writeFactions(json, engine);
    writePlayer(json, engine);
    writeGroups(json, engine);
    writeMissions(json, engine);
    writePassengers(json, engine);
    writeBounties(json, engine);
    json.EndObject();
    return json.Take();
}

} // namespace gatewake
