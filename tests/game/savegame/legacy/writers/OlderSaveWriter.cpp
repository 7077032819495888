/*
 * Turns an OldSave into the bytes of one of four older save formats, picked by the writer's
 * format. Write walks the game in file order and passes each record to a method that appends its
 * fields to one shared BinaryWriter, so the order of the calls is the file's layout. Fields go out
 * without names or tags, and one that is added, dropped or moved shifts everything after it. Lists
 * mostly stand behind a count and optional parts behind a bool, with a few exceptions noted below.
 * Differences between formats are settled field by field with isLatest, isFrom146 or a comparison
 * with format.
 */
#include "OlderSaveWriter.h"

#include <algorithm>
#include <cctype>

namespace gatewake::oldsaves {

// Gives the version triple of a format, so V146 becomes 1, 4, 6. WriteHeader does not call this:
// it writes the version found in the save's header, so a save has to carry the triple that fits
// the writer's format already.
OldVersion VersionOf(OldFormat format) {
    switch (format) {
    case OldFormat::V139:
        return {1, 3, 9};
    case OldFormat::V145:
        return {1, 4, 5};
    case OldFormat::V146:
        return {1, 4, 6};
    case OldFormat::V155:
        return {1, 5, 5};
    }
    // Reached only by a value that is none of the enumerators above. The switch has no default,
    // which lets a compiler warn when a new format is added without a case.
    return {};
}

const char* NameOf(OldFormat format) {
    switch (format) {
    case OldFormat::V139:
        return "1.3.9";
    case OldFormat::V145:
        return "1.4.5";
    case OldFormat::V146:
        return "1.4.6";
    case OldFormat::V155:
        return "1.5.5";
    }
    return "?";
}

namespace {

// Each component is narrowed to a 32-bit float, so a vector takes 12 bytes and any finer precision
// in the model is rounded away. A game that is written and read back can differ from the model by
// that rounding.
void writeVector(BinaryWriter& out, const Vec3& vector) {
    out.WriteFloat32(static_cast<float>(vector.x));
    out.WriteFloat32(static_cast<float>(vector.y));
    out.WriteFloat32(static_cast<float>(vector.z));
}

// The scalar part w goes last, after x, y and z, for 16 bytes in all.
void writeRotation(BinaryWriter& out, const Quat& rotation) {
    out.WriteFloat32(static_cast<float>(rotation.x));
    out.WriteFloat32(static_cast<float>(rotation.y));
    out.WriteFloat32(static_cast<float>(rotation.z));
    out.WriteFloat32(static_cast<float>(rotation.w));
}

// Counts are signed 32-bit numbers in the file, so a list may hold at most 2,147,483,647 records.
// The explicit cast narrows from std::size_t.
void writeCount(BinaryWriter& out, std::size_t count) {
    out.WriteInt32(static_cast<std::int32_t>(count));
}

// An empty list still writes its count of 0, which keeps the fields after it in place.
void writeIds(BinaryWriter& out, const std::vector<int>& ids) {
    writeCount(out, ids.size());
    for (const int id : ids)
        out.WriteInt32(id);
}

/// The older kind of faction that the formats before 1.5.5 keep for a faction type; types that it has no kind for
/// are kept as none.
int freelancerTypeOf(int factionType) {
    // The type is matched as a whole number and not bit by bit: 4 becomes 3 and 16 becomes 7, but
    // 3, though it is 1 and 2 together, matches no case and becomes 0.
    switch (factionType) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 8:
        return 4;
    case 16:
        return 7;
    case 32:
        return 8;
    default:
        return 0;
    }
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char above 127 can be. It works byte by byte in the current C locale and
// leaves the text passed in unchanged.
std::string lowered(const std::string& text) {
    std::string result = text;
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

void writeUnitCounts(BinaryWriter& out, const std::vector<OldUnitCount>& counts) {
    writeCount(out, counts.size());
    for (const OldUnitCount& count : counts) {
        out.WriteInt32(count.unitClassId);
        out.WriteInt32(count.count);
    }
}

// Writes the target's fields without saying whether there is a target; writeMovePart puts that
// bool in front.
void writeSceneTarget(BinaryWriter& out, const OldSceneTarget& target) {
    writeVector(out, target.position);
    out.WriteInt32(target.sectorId);
    out.WriteInt32(target.unitId);
    out.WriteInt32(target.groupId);
    out.WriteBool(target.hadSceneObject);
}

// Writes its own presence bool, so a missing route is a single false. The manual trade's
// definition and the running record of all three trade kinds share this layout.
void writeTradeRoute(BinaryWriter& out, const std::optional<OldTradeRoute>& route) {
    out.WriteBool(route.has_value());
    if (!route)
        return;
    out.WriteInt32(route->cargoClassId);
    out.WriteInt32(route->buyUnitId);
    out.WriteInt32(route->sellUnitId);
    out.WriteFloat32(route->buyPriceMultiplier);
}

// The common start of the collect, scavenge and mine definitions. Each caller adds one field of
// its own after it: a second flag, number2 or reference. A change here therefore moves the fields
// of all three kinds.
void writeCollectPart(BinaryWriter& out, const OldObjective& objective) {
    out.WriteFloat32(objective.number);
    out.WriteBool(objective.flags[0]);
    out.WriteInt32(objective.mode);
}

// Shared by the move and protect objectives. The number stands between the two flags, and the
// target follows only when its bool is true.
void writeMovePart(BinaryWriter& out, const OldObjective& objective) {
    out.WriteBool(objective.flags[0]);
    out.WriteFloat32(objective.number);
    out.WriteBool(objective.flags[1]);
    out.WriteBool(objective.target.has_value());
    if (objective.target)
        writeSceneTarget(out, *objective.target);
}

// Close to writeSceneTarget but not interchangeable with it: a waypoint has no group id and writes
// its own presence bool.
void writeWaypoint(BinaryWriter& out, const std::optional<OldWaypoint>& waypoint) {
    out.WriteBool(waypoint.has_value());
    if (!waypoint)
        return;
    writeVector(out, waypoint->position);
    out.WriteInt32(waypoint->sectorId);
    out.WriteInt32(waypoint->unitId);
    out.WriteBool(waypoint->hadSceneObject);
}

// Inbox and delayed messages share this layout. The constant false keeps a place between the ids
// and the texts, and no value of the message stands behind it. Note the order of the texts:
// receiver before sender, and body before subject.
void writeMessage(BinaryWriter& out, const OldMessage& message) {
    out.WriteInt32(message.id);
    out.WriteFloat64(message.timeStamp);
    out.WriteBool(message.allowDelete);
    out.WriteBool(message.opened);
    out.WriteInt32(message.senderUnitId);
    out.WriteInt32(message.subjectUnitId);
    out.WriteBool(false);
    out.WriteString(message.to);
    out.WriteString(message.from);
    out.WriteString(message.text);
    out.WriteString(message.subject);
}

// Writes the count and then calls writeRecord once for each record in vector order. The callback
// gets only the record, so it has to capture the writer itself, and it must write to that same
// writer for the records to follow their count.
template <class Record, class WriteRecord>
void writeList(BinaryWriter& out, const std::vector<Record>& records, WriteRecord writeRecord) {
    writeCount(out, records.size());
    for (const Record& record : records)
        writeRecord(record);
}

} // namespace

std::vector<std::uint8_t> OldSaveWriter::Write(const OldSave& save) const {
    BinaryWriter out;
    WriteHeader(out, save.header);
    out.WriteFloat64(save.elapsedTime);
    // The two lists are wrapped in lambdas so that the branch below can swap their order without
    // repeating how they are written. Nothing is written until the lambdas are called. 1.5.5 has
    // sectors first, the formats before it factions first.
    const auto factions = [&] { writeList(out, save.factions, [&](const auto& r) { WriteFaction(out, r); }); };
    const auto sectors = [&] { writeList(out, save.sectors, [&](const auto& r) { WriteSector(out, r); }); };
    if (isLatest()) {
        sectors();
        factions();
    } else {
        factions();
        sectors();
    }
    // Nodes go out in the order in which the vector holds them. They are not sorted by their order
    // field, which is written beside each position for the reader to use.
    writeList(out, save.patrolPaths, [&](const OldPatrolPath& path) {
        out.WriteInt32(path.id);
        out.WriteInt32(path.sectorId);
        out.WriteBool(path.isLoop);
        writeList(out, path.nodes, [&](const OldPathNode& node) {
            writeVector(out, node.position);
            out.WriteInt32(node.order);
        });
    });
    writeList(out, save.attitudes, [&](const auto& r) { WriteAttitudes(out, r); });
    writeList(out, save.units, [&](const auto& r) { WriteUnit(out, r); });
    // 1.5.5 has no such list, not even a count of 0, so stations waiting to be rebuilt are lost
    // when the same save is written in that format.
    if (!isLatest())
        writeList(out, save.rebuilders, [&](const auto& r) { WriteRebuilder(out, r); });
    writeList(out, save.passengers, [&](const auto& r) { WritePassengerGroup(out, r); });
    writeList(out, save.gates, [&](const auto& r) { WriteJumpGate(out, r); });
    writeList(out, save.hangars, [&](const auto& r) { WriteHangar(out, r); });
    writeIds(out, save.traders);
    writeList(out, save.groups, [&](const auto& r) { WriteGroup(out, r); });
    writeList(out, save.pilots, [&](const auto& r) { WritePilot(out, r); });
    writeList(out, save.offers, [&](const auto& r) { WriteOffer(out, r); });
    writeList(out, save.factionAIs, [&](const auto& r) { WriteFactionAIs(out, r); });
    writeList(out, save.spawners, [&](const auto& r) { WriteSpawner(out, r); });
    writeList(out, save.missions, [&](const auto& r) { WriteMission(out, r); });
    out.WriteBool(save.player.has_value());
    if (save.player)
        WritePlayer(out, *save.player);
    // Written whether or not there is a player, so it must stay outside the branch above.
    out.WriteInt32(save.hudTargetId);
    writeList(out, save.transactions, [&](const auto& r) { WriteTransactions(out, r); });
    writeWorld(out, save);
    // Unlike the other optional parts, the fleets have no bool in front. Without them the file
    // simply ends after the world, while an empty list still adds a count of 0. This works only
    // because nothing comes after them.
    if (save.fleets)
        writeIds(out, *save.fleets);
    return out.TakeBytes();
}

// The version goes first, ahead of every field whose presence depends on it.
void OldSaveWriter::WriteHeader(BinaryWriter& out, const OldHeader& header) const {
    out.WriteInt32(header.version.major);
    out.WriteInt32(header.version.minor);
    out.WriteInt32(header.version.build);
    out.WriteBool(header.isAutoSave);
    out.WriteFloat64(header.timeStamp);
    out.WriteInt32(header.scenarioId);
    out.WriteInt32(header.globalSaveNumber);
    out.WriteInt32(header.saveNumber);
    out.WriteBool(header.hasPlayer);
    // Without a player the header ends at the bool, and the elapsed time follows at once. This
    // flag is separate from save.player, which gets its own bool much later, and nothing here
    // makes the two agree.
    if (!header.hasPlayer)
        return;
    out.WriteString(header.sceneName);
    out.WriteString(header.pilotName);
    out.WriteInt32(header.credits);
}

// The record has three layouts inside: extra bools that only some formats have, a type that is
// translated for the older ones, and a block of six fields that 1.5.5 alone keeps. The AI settings
// and the statistics vary further in their own methods.
void OldSaveWriter::WriteFaction(BinaryWriter& out, const OldFaction& faction) const {
    out.WriteInt32(faction.id);
    if (isLatest())
        out.WriteBool(false); // the name is kept as text
    out.WriteString(faction.name);
    out.WriteString(faction.shortName);
    out.WriteInt32(faction.credits);
    out.WriteString(faction.description);
    out.WriteBool(faction.isCivilian);
    if (isLatest()) {
        out.WriteInt32(faction.factionType);
    } else {
        // The formats before 1.5.5 have one more bool here, and then the older kind in place of
        // the type. The translation loses detail, as every type without an older kind is written
        // as 0.
        out.WriteBool(false);
        out.WriteInt32(freelancerTypeOf(faction.factionType));
    }
    out.WriteFloat32(faction.aggression);
    out.WriteFloat32(faction.virtue);
    out.WriteFloat32(faction.greed);
    out.WriteFloat32(faction.tradeEfficiency);
    out.WriteBool(faction.dynamicAttitudes);
    out.WriteBool(faction.showMissionSpecs);
    out.WriteBool(faction.createMissions);
    out.WriteFloat32(faction.requisitionPointMultiplier);
    out.WriteBool(faction.destroyWhenNoUnits);
    // Older files have no room for these six values, so a faction that sets them comes back from
    // such a file without them.
    if (isLatest()) {
        out.WriteFloat32(faction.minCombatEfficiency);
        out.WriteFloat32(faction.maxCombatEfficiency);
        out.WriteInt32(faction.additionalRpProvision);
        out.WriteBool(faction.tradeIllegalGoods);
        out.WriteFloat64(faction.spawnTime);
        out.WriteInt32(faction.highestEverNetWorth);
    }
    out.WriteBool(faction.aiSettings.has_value());
    if (faction.aiSettings)
        writeFactionAISettings(out, *faction.aiSettings);
    out.WriteBool(faction.stats.has_value());
    if (faction.stats)
        writeFactionStats(out, *faction.stats);
    writeIds(out, faction.autopilotExcludedSectors);
}

void OldSaveWriter::writeFactionAISettings(BinaryWriter& out, const OldFactionAISettings& settings) const {
    out.WriteBool(settings.preferSingleShip);
    out.WriteBool(settings.repairShips);
    out.WriteBool(settings.upgradeShips);
    out.WriteFloat32(settings.repairMinHullDamage);
    out.WriteInt32(settings.repairMinCreditsBeforeRepair);
    out.WriteFloat32(settings.preferenceToPlaceBounty);
    out.WriteFloat32(settings.largeShipPreference);
    out.WriteInt32(settings.dailyIncome);
    if (format == OldFormat::V139)
        return;
    out.WriteBool(settings.hostileWithAll);
    if (!isLatest())
        return;
    out.WriteInt32(settings.minGroupUnitCount);
    out.WriteInt32(settings.maxGroupUnitCount);
    out.WriteFloat32(settings.offensiveStance);
    out.WriteBool(settings.allowForeignFactionToUseDocks);
    out.WriteFloat32(settings.preferenceToBuildTurrets);
    out.WriteFloat32(settings.preferenceToBuildStations);
    out.WriteBool(settings.ignoreStationCreditsReserve);
}

void OldSaveWriter::writeFactionStats(BinaryWriter& out, const OldFactionStats& stats) const {
    out.WriteInt32(stats.totalShipsClaimed);
    writeUnitCounts(out, stats.destroyed);
    writeUnitCounts(out, stats.lost);
    // The scratchcard numbers exist from 1.4.6 on. In 1.3.9 and 1.4.5 the record ends with the
    // list of lost units.
    if (!isFrom146())
        return;
    out.WriteInt32(stats.scratchcardsScratched);
    out.WriteInt32(stats.highestScratchcardWin);
}

// The older formats put the owner's id after the name and the security level after the
// description. 1.5.5 has neither and ends with the random seed instead, so the two layouts differ
// in the middle and not just at the end.
void OldSaveWriter::WriteSector(BinaryWriter& out, const OldSector& sector) const {
    out.WriteInt32(sector.id);
    out.WriteString(sector.name);
    if (!isLatest())
        out.WriteInt32(sector.factionId);
    writeVector(out, sector.mapPosition);
    out.WriteString(sector.resourceName);
    out.WriteString(sector.description);
    if (!isLatest())
        out.WriteFloat32(sector.securityLevel);
    out.WriteFloat32(sector.gateDistanceMultiplier);
    if (isLatest())
        out.WriteInt32(sector.randomSeed);
}

// One block for each owner, holding its opinion of each target. Attitudes are one-sided here: what
// the target thinks of the owner has to be in the target's own block.
void OldSaveWriter::WriteAttitudes(BinaryWriter& out, const OldAttitudes& attitudes) const {
    out.WriteInt32(attitudes.ownerId);
    writeList(out, attitudes.attitudes, [&](const OldAttitude& attitude) {
        out.WriteInt32(attitude.targetId);
        out.WriteFloat32(attitude.opinion);
        out.WriteBool(attitude.permanentPeace);
        out.WriteBool(attitude.restrictHostilityTimeout);
        // The enumerator's number is what is stored, so renumbering the enum would change the
        // files.
        out.WriteInt32(static_cast<int>(attitude.neutrality));
        // A fixed zero holds the place between the neutrality and the end of the hostility. No
        // value of the attitude is written there.
        out.WriteFloat64(0);
        out.WriteFloat64(attitude.hostilityEndTime);
        out.WriteFloat32(attitude.recentDamageReceived);
    });
}

// One record serves ships, stations, gates, asteroids and shots alike. What a unit lacks is marked
// by a false bool, except for the projectile part at the end.
void OldSaveWriter::WriteUnit(BinaryWriter& out, const OldUnit& unit) const {
    out.WriteInt32(unit.id);
    out.WriteInt32(unit.classId);
    out.WriteInt32(unit.sectorId);
    writeVector(out, unit.position);
    writeRotation(out, unit.rotation);
    out.WriteBool(unit.isDestroyed);
    out.WriteInt32(unit.factionId);
    out.WriteFloat32(unit.health);
    out.WriteInt32(unit.rpProvision);
    out.WriteString(unit.unitName);
    out.WriteBool(unit.components.has_value());
    if (unit.components)
        writeComponents(out, *unit.components);
    out.WriteBool(false); // loose cargo
    out.WriteBool(unit.isAsteroid);
    out.WriteBool(false); // debris
    out.WriteBool(false); // ship dealer
    out.WriteBool(unit.motion.has_value());
    if (unit.motion) {
        writeVector(out, unit.motion->velocity);
        out.WriteFloat32(unit.motion->currentTurn);
    }
    out.WriteFloat32(unit.totalDamageReceived);
    // isProjectile itself is not written, so a reader has to know by other means, such as the
    // class id, that a projectile part follows. Other units, and every unit in 1.3.9, end here
    // without even a false bool.
    if (!unit.isProjectile || format == OldFormat::V139)
        return;
    out.WriteBool(unit.projectile.has_value());
    // A projectile without data still writes the false above, because the format expects the bool
    // for every projectile.
    if (!unit.projectile)
        return;
    out.WriteInt32(unit.projectile->sourceUnitId);
    out.WriteInt32(unit.projectile->targetUnitId);
    out.WriteFloat64(unit.projectile->fireTime);
    out.WriteFloat32(unit.projectile->remainingMovement);
    out.WriteFloat32(unit.projectile->damage);
    out.WriteFloat32(unit.projectile->miningDamage);
    out.WriteInt32(unit.projectile->shieldDamageType);
}

void OldSaveWriter::writeComponents(BinaryWriter& out, const OldComponents& components) const {
    out.WriteInt32(components.shipNameIndex);
    // A negative index means that the ship has a name of its own, which follows as text. With -1
    // both the index and the text are written, with 4 only the index.
    if (components.shipNameIndex < 0)
        out.WriteString(components.shipName);
    out.WriteFloat32(components.cargoCapacity);
    out.WriteBool(false);
    writeBays(out, components.bays);
    out.WriteFloat32(components.capacitorCharge);
    out.WriteBool(components.shieldPoints.has_value());
    // The points have no count in front of them, unlike the lists below, so their number has to be
    // one that the reader already knows.
    if (components.shieldPoints)
        for (const float points : *components.shieldPoints)
            out.WriteFloat32(points);
    out.WriteBool(components.cloaked);
    // No cargo and an empty hold are different in the file: the first is a lone false, the second
    // a true followed by a count of 0. The factory items below work in the same way.
    out.WriteBool(components.cargo.has_value());
    if (components.cargo)
        writeList(out, *components.cargo, [&](const OldCargoItem& item) {
            out.WriteInt32(item.cargoClassId);
            out.WriteInt32(item.quantity);
        });
    out.WriteBool(components.factoryItems.has_value());
    if (components.factoryItems)
        writeList(out, *components.factoryItems, [&](const OldFactoryItem& item) {
            out.WriteInt32(item.state);
            out.WriteFloat32(item.productionElapsed);
            // A fixed zero closes each factory item. Leaving it out would shift the next item by
            // four bytes.
            out.WriteFloat32(0);
        });
    out.WriteBool(components.throttle.has_value());
    if (components.throttle)
        out.WriteFloat32(*components.throttle);
    out.WriteBool(components.isUnderConstruction);
    out.WriteFloat32(components.constructionProgress);
}

void OldSaveWriter::writeBays(BinaryWriter& out, const std::vector<OldBay>& bays) const {
    // The sort works on pointers, so the bays are neither copied nor moved in the model. The
    // pointers stay valid only while the caller's vector is unchanged, which holds as this method
    // only reads it.
    std::vector<const OldBay*> order;
    order.reserve(bays.size());
    for (const OldBay& bay : bays)
        order.push_back(&bay);
    // Before 1.4.6 a bay is known by its place among the unit's bays in the order of their names.
    if (!isFrom146())
        std::ranges::stable_sort(order, {}, [](const OldBay* bay) { return lowered(bay->name); });
    // By now an older format has its bays sorted by lowercase name: "Zeta" and "alpha" go out as
    // alpha, Zeta, where a plain comparison would put the capital Z first. Bays whose names differ
    // only in case keep the order they had in the unit.
    writeCount(out, order.size());
    for (const OldBay* bay : order) {
        // From 1.4.6 on the id names the bay, so the order of the records no longer matters and
        // the model's own order is kept.
        if (isFrom146())
            out.WriteInt32(bay->id);
        out.WriteBool(bay->installed.has_value());
        // An empty bay still takes up a record with its false bool. Skipping it altogether would
        // move the later bays up by one place, and before 1.4.6 would put their components in the
        // wrong bays.
        if (!bay->installed)
            continue;
        out.WriteInt32(bay->installed->componentClassId);
        out.WriteFloat32(bay->installed->healthPoints);
        out.WriteBool(bay->installed->userPowered);
    }
}

// Stations are grouped by the faction that gets them back. Each entry carries a class, place and
// name but no unit id.
void OldSaveWriter::WriteRebuilder(BinaryWriter& out, const OldRebuilder& rebuilder) const {
    out.WriteInt32(rebuilder.factionId);
    writeList(out, rebuilder.stations, [&](const OldRebuiltStation& station) {
        out.WriteFloat64(station.rebuildTime);
        out.WriteInt32(station.unitClassId);
        out.WriteInt32(station.sectorId);
        writeVector(out, station.position);
        writeRotation(out, station.rotation);
        out.WriteString(station.unitName);
    });
}

void OldSaveWriter::WritePassengerGroup(BinaryWriter& out, const OldPassengerGroup& group) const {
    out.WriteInt32(group.id);
    out.WriteInt32(group.currentUnitId);
    out.WriteInt32(group.sourceId);
    out.WriteInt32(group.destinationId);
    out.WriteInt32(group.count);
    out.WriteFloat64(group.expiryTime);
}

void OldSaveWriter::WriteJumpGate(BinaryWriter& out, const OldJumpGate& gate) const {
    out.WriteInt32(gate.unitId);
    out.WriteInt32(gate.targetGateUnitId);
    out.WriteBool(gate.isUnstable);
    out.WriteFloat64(gate.nextUnstableChangeTime);
    writeVector(out, gate.manualTargetPosition);
    // The rotation of the target is three floats and not a quaternion, so writeRotation, with its
    // fourth float, would break the layout here.
    writeVector(out, gate.manualTargetRotation);
    out.WriteInt32(gate.manualTargetSectorId);
}

void OldSaveWriter::WriteHangar(BinaryWriter& out, const OldHangar& hangar) const {
    out.WriteInt32(hangar.unitId);
    writeList(out, hangar.docked, [&](const OldDocked& docked) {
        // Before 1.4.6 the file does not say which bay a docked unit is in. Only the unit ids go
        // out, in the order of the list, and this method does not sort them as writeBays does its
        // bays.
        if (isFrom146())
            out.WriteInt32(docked.bayId);
        out.WriteInt32(docked.unitId);
    });
}

// The objectives have to come before the running one: the running record does not name its kind,
// and a reader finds it by looking up the definition among the objectives already read.
void OldSaveWriter::WriteGroup(BinaryWriter& out, const OldGroup& group) const {
    out.WriteBool(group.isActive);
    out.WriteInt32(group.id);
    writeVector(out, group.position);
    writeRotation(out, group.rotation);
    out.WriteInt32(group.sectorId);
    out.WriteInt32(group.factionId);
    out.WriteInt32(group.homeBaseId);
    if (isFrom146())
        out.WriteBool(group.excludeFromFactionAI);
    out.WriteBool(group.settings.has_value());
    if (group.settings)
        writeGroupSettings(out, *group.settings);
    writeList(out, group.objectives, [&](const OldObjective& objective) { WriteObjective(out, objective); });
    writeIds(out, group.queue);
    out.WriteBool(group.running.has_value());
    // A group with nothing running ends at the false bool.
    if (!group.running)
        return;
    out.WriteInt32(group.running->definition);
    // An index that names none of the group's definitions is followed by a record of no kind of its own.
    const auto index = static_cast<std::size_t>(group.running->definition);
    // The cast to std::size_t turns a negative index such as -1 into a huge number, so one
    // comparison catches it as well as an index past the end. With three definitions, 2 picks the
    // last of them, while 3 and -1 both fall back to the blank one.
    WriteRunningObjective(out, index < group.objectives.size() ? group.objectives[index] : OldObjective{},
                          *group.running);
}

void OldSaveWriter::writeGroupSettings(BinaryWriter& out, const OldGroupSettings& settings) const {
    out.WriteBool(settings.canCollectCargo);
    out.WriteBool(settings.collectOnlyEquipment);
    out.WriteBool(settings.preferCloak);
    // The two settings added in 1.4.6 stand in the middle of the record and not at its end, so an
    // older reader could not simply stop early.
    if (isFrom146()) {
        out.WriteBool(settings.preferToDock);
        out.WriteBool(settings.notifyWhenOrderComplete);
    }
    out.WriteFloat32(settings.attackTargetScoreThreshold);
    out.WriteBool(settings.allowAttack);
    out.WriteFloat32(settings.interceptionLowerDistance);
    out.WriteFloat32(settings.interceptionUpperDistance);
    out.WriteBool(settings.restrictMaxJumps);
    out.WriteInt32(settings.maxJumpDistance);
    out.WriteBool(settings.allowCombatInterception);
    out.WriteBool(settings.destroyWhenNoPilots);
}

// Writes eight fields common to all objectives and then those of the kind. The model reuses
// general members such as number, mode, flags and reference, whose meaning depends on the kind, so
// flags[0] of a patrol has nothing to do with flags[0] of a sale. Groups and spawners both write
// their objectives through this method.
void OldSaveWriter::WriteObjective(BinaryWriter& out, const OldObjective& objective) const {
    out.WriteInt32(objective.kind);
    out.WriteInt32(objective.id);
    out.WriteInt32(objective.completionMode);
    out.WriteBool(objective.allowCombatInterception);
    out.WriteInt32(objective.preferCloak);
    out.WriteInt32(objective.maxJumpDistance);
    out.WriteBool(objective.allowTimeout);
    out.WriteFloat32(objective.timeoutTime);
    switch (objective.kind) {
    case 1: // collect cargo
        writeCollectPart(out, objective);
        out.WriteBool(objective.flags[1]);
        break;
    case 2:  // dock
    case 16: // join group
        out.WriteInt32(objective.reference);
        break;
    // The list of nodes stands between the two flags. A patrol along a path, below, names the path
    // by its id instead and has no second flag.
    case 3: // patrol
        out.WriteInt32(objective.mode);
        out.WriteBool(objective.flags[0]);
        writeList(out, objective.nodes, [&](const OldPatrolNode& node) {
            out.WriteInt32(node.sectorId);
            writeVector(out, node.position);
        });
        out.WriteBool(objective.flags[1]);
        break;
    case 4: // patrol path
        out.WriteInt32(objective.mode);
        out.WriteBool(objective.flags[0]);
        out.WriteInt32(objective.reference);
        break;
    case 6: // scavenge
        writeCollectPart(out, objective);
        out.WriteFloat32(objective.number2);
        break;
    case 7: // wait
        out.WriteFloat32(objective.number);
        break;
    case 8: // attack target
    case 9: // attack group
        out.WriteInt32(objective.reference);
        out.WriteFloat32(objective.number);
        break;
    // The three trade kinds start alike with mode and number. This one adds a flag and a list of
    // cargo, the manual trade a route, and the plain trade nothing. While running, all three share
    // one layout.
    case 10: // autonomous trade
        out.WriteInt32(objective.mode);
        out.WriteFloat32(objective.number);
        out.WriteBool(objective.flags[0]);
        writeIds(out, objective.cargoClassIds);
        break;
    case 11: // manual trade
        out.WriteInt32(objective.mode);
        out.WriteFloat32(objective.number);
        writeTradeRoute(out, objective.route);
        break;
    case 12: // mine
        writeCollectPart(out, objective);
        out.WriteInt32(objective.reference);
        break;
    case 13: // move to
    case 18: // protect
        writeMovePart(out, objective);
        break;
    // The longest of the definitions. Three flags go out in a row, but the fourth comes only after
    // the list of cargo, so they cannot be written in one loop.
    case 14: // sell cargo
        out.WriteInt32(objective.mode);
        out.WriteFloat32(objective.number);
        out.WriteBool(objective.flags[0]);
        out.WriteBool(objective.flags[1]);
        out.WriteBool(objective.flags[2]);
        out.WriteInt32(objective.reference);
        out.WriteFloat32(objective.number2);
        writeIds(out, objective.cargoClassIds);
        out.WriteBool(objective.flags[3]);
        break;
    case 15: // trade
        out.WriteInt32(objective.mode);
        out.WriteFloat32(objective.number);
        break;
    case 22: // manual repair of the group: two bools that no version reads stand around the station
        out.WriteInt32(objective.mode);
        out.WriteBool(false);
        out.WriteInt32(objective.reference);
        out.WriteBool(false);
        break;
    // Kinds 5, 17, 19, 20 and 21 land here too and end after the common fields. Of these, 19, 20
    // and 21 still have fields of their own once they run, in WriteRunningObjective.
    default: // the kinds without fields of their own, and from 23 on the kinds that these versions kept none for
        break;
    }
}

// The layout depends on the kind of the definition passed in, which is not repeated in the record.
// Passing another definition than the one that running.definition names would write fields that a
// reader takes for something else. Only the two times are common to all kinds.
void OldSaveWriter::WriteRunningObjective(BinaryWriter& out, const OldObjective& definition,
                                          const OldRunningObjective& running) const {
    out.WriteFloat64(running.timeoutTime);
    out.WriteFloat64(running.startTime);
    switch (definition.kind) {
    // Mining runs with the same fields as collecting, although the two definitions end
    // differently.
    case 1:  // collect cargo
    case 12: // mine
        out.WriteInt32(running.reference);
        out.WriteBool(running.flags[0]);
        out.WriteBool(running.flags[1]);
        break;
    case 3: // patrol
    case 4: // patrol path
        out.WriteInt32(running.state);
        out.WriteInt32(running.index);
        break;
    case 6: // scavenge
        out.WriteInt32(running.reference);
        out.WriteBool(running.flags[0]);
        out.WriteBool(running.flags[1]);
        out.WriteBool(running.flags[2]);
        out.WriteFloat64(running.time);
        writeVector(out, running.place);
        out.WriteBool(running.flags[3]);
        break;
    case 7: // wait
        out.WriteFloat64(running.time);
        break;
    case 8:  // attack target
    case 9:  // attack group
    case 21: // bounty hunter
        out.WriteInt32(running.reference);
        break;
    // The route here is the one being run, separate from the route in a manual trade's definition.
    // It can be missing, in which case its false bool is followed directly by the times and the
    // state.
    case 10: // the trades
    case 11:
    case 15:
        writeTradeRoute(out, running.route);
        out.WriteFloat64(running.time);
        out.WriteFloat64(running.time2);
        out.WriteInt32(running.state);
        break;
    case 14: // sell cargo
        out.WriteFloat64(running.time);
        out.WriteInt32(running.reference);
        out.WriteInt32(running.reference2);
        out.WriteInt32(running.state);
        break;
    case 19: // transport of passengers
        out.WriteInt32(running.reference);
        out.WriteFloat64(running.time);
        out.WriteFloat64(running.time2);
        out.WriteInt32(running.state);
        break;
    case 20: // roaming
        out.WriteInt32(running.reference);
        writeVector(out, running.place);
        break;
    case 22: // manual repair of the group
        out.WriteInt32(running.state);
        out.WriteInt32(running.reference);
        break;
    // Docking, joining a group, moving and protecting, kinds 2, 16, 13 and 18, have fields in
    // their definition but none while running, so their records end after the two times.
    default:
        break;
    }
}

// The profile and the controller are independent optional parts, each behind its own bool. The
// controller ties the pilot to a group by its id, while the ship is named by unitId in the common
// part.
void OldSaveWriter::WritePilot(BinaryWriter& out, const OldPilot& pilot) const {
    out.WriteInt32(pilot.id);
    out.WriteBool(false); // the name is kept as text
    out.WriteString(pilot.name);
    out.WriteInt32(-1); // comms handler
    out.WriteBool(pilot.isMale);
    out.WriteInt32(pilot.factionId);
    out.WriteBool(pilot.destroyOnKill);
    out.WriteInt32(pilot.unitId);
    out.WriteBool(pilot.isPilot);
    out.WriteInt32(pilot.kills);
    out.WriteBool(pilot.isLocalPlayer);
    out.WriteBool(pilot.profile.has_value());
    if (pilot.profile) {
        out.WriteBool(pilot.profile->usesCloak);
        out.WriteFloat32(pilot.profile->useCloakPreference);
        out.WriteFloat32(pilot.profile->enterCombatCloakedProbability);
        out.WriteFloat32(pilot.profile->restrictedWeaponPreference);
        // The last field of the profile exists only in 1.5.5. The controller's bool follows it
        // directly, so an older file with this float would be misread from here on.
        if (isLatest())
            out.WriteFloat32(pilot.profile->combatEfficiency);
    }
    out.WriteBool(pilot.controller.has_value());
    if (pilot.controller) {
        out.WriteBool(pilot.controller->cheatAmmo);
        out.WriteBool(pilot.controller->allowUseCloak);
        out.WriteBool(pilot.controller->destroyWhenNoUnit);
        out.WriteBool(pilot.controller->destroyWhenNotPilotting);
        out.WriteInt32(pilot.controller->groupId);
    }
}

// The kind is written first, as the enumerator's number, because it decides which fields follow
// the eight common ones. A courier offer adds four numbers, an offer to deliver a ship two, and
// the other kinds add none.
void OldSaveWriter::WriteOffer(BinaryWriter& out, const OldOffer& offer) const {
    out.WriteInt32(static_cast<int>(offer.kind));
    out.WriteInt32(offer.id);
    out.WriteInt32(offer.unitId);
    out.WriteInt32(offer.missionDataId);
    out.WriteInt32(offer.factionId);
    out.WriteFloat64(offer.expiryTime);
    out.WriteInt32(offer.reward);
    out.WriteInt32(offer.profit);
    switch (offer.kind) {
    case OldOfferKind::Courier:
        out.WriteInt32(offer.pickupUnitId);
        out.WriteInt32(offer.destinationUnitId);
        out.WriteInt32(offer.cargoClassId);
        out.WriteInt32(offer.quantity);
        break;
    case OldOfferKind::DeliverShip:
        out.WriteInt32(offer.unitClassId);
        out.WriteInt32(offer.destinationUnitId);
        break;
    case OldOfferKind::DestroyGroup: // the model keeps no group to send
    case OldOfferKind::Breakdown:
        break;
    }
}

void OldSaveWriter::WriteFactionAIs(BinaryWriter& out, const OldFactionAIs& block) const {
    out.WriteInt32(block.factionId);
    // 1.5.5 has room for one AI for each faction and the older formats for a list. With two AIs in
    // the block, 1.5.5 gets a true and the first AI only, while an older file gets a count of 2,
    // both AIs and a closing false.
    if (isLatest()) {
        out.WriteBool(!block.ais.empty());
        if (!block.ais.empty()) {
            // The type is written here and not in writeFactionAI, which relies on it for its last
            // fields. Both branches have to write it before the call.
            out.WriteInt32(block.ais.front().type);
            writeFactionAI(out, block.ais.front());
        }
    } else {
        writeList(out, block.ais, [&](const OldFactionAI& ai) {
            out.WriteInt32(ai.type);
            writeFactionAI(out, ai);
        });
        out.WriteBool(false);
    }
    // A faction without a board and one whose board is empty differ: the first writes false, the
    // second true and a count of 0.
    out.WriteBool(block.bountyBoard.has_value());
    if (block.bountyBoard)
        writeList(out, *block.bountyBoard, [&](const OldBounty& bounty) { writeBounty(out, bounty); });
}

void OldSaveWriter::WriteSpawner(BinaryWriter& out, const OldSpawner& spawner) const {
    out.WriteString(spawner.name);
    // Default-made values fill the places of the position and the rotation, whatever the spawner
    // holds.
    writeVector(out, {});
    writeRotation(out, {});
    out.WriteFloat32(spawner.initialSpawnTimeRandomness);
    out.WriteFloat32(spawner.spawnTimeRandomness);
    out.WriteString(spawner.shipDesignation);
    out.WriteString(spawner.shipName);
    out.WriteString(spawner.namePrefix);
    out.WriteInt32(spawner.spawnCounter);
    out.WriteBool(spawner.respawnWhenNoObjectives);
    out.WriteBool(spawner.respawnWhenNoPilots);
    out.WriteBool(spawner.allowRespawnInActiveScene);
    out.WriteInt32(spawner.homeBaseId);
    out.WriteInt32(spawner.homeSectorId);
    out.WriteInt32(spawner.factionId);
    out.WriteInt32(spawner.sectorId);
    out.WriteInt32(spawner.spawnDockId);
    out.WriteFloat64(spawner.nextSpawnTime);
    out.WriteFloat32(spawner.minTimeBeforeSpawn);
    out.WriteFloat32(spawner.maxTimeBeforeSpawn);
    out.WriteInt32(spawner.minGroupUnitCount);
    out.WriteInt32(spawner.maxGroupUnitCount);
    out.WriteInt32(spawner.spawnedGroupId);
    writeIds(out, spawner.unitClassIds);
    writeList(out, spawner.pilotTemplates, [&](const std::string& name) { out.WriteString(name); });
    out.WriteString(spawner.groupTemplate);
    // The same layout as a group's objectives, but without a queue or a running record after it,
    // as these are only definitions.
    writeList(out, spawner.objectives, [&](const OldObjective& objective) { WriteObjective(out, objective); });
}

// Expects the caller to have written the type. The middle of the record differs between 1.5.5 and
// the formats before it, and the end depends on the type.
void OldSaveWriter::writeFactionAI(BinaryWriter& out, const OldFactionAI& ai) const {
    out.WriteInt32(ai.groupMaxJumpDistance);
    // The older formats keep the limits of the group size here, after two fixed zeros. In 1.5.5
    // such limits are part of the faction's AI settings, so they are not written with the AI.
    if (!isLatest()) {
        out.WriteFloat32(0);
        out.WriteInt32(0);
        out.WriteInt32(ai.minGroupUnitCount);
        out.WriteInt32(ai.maxGroupUnitCount);
    }
    out.WriteFloat64(ai.nextUnitSpawnTime);
    out.WriteInt32(ai.numGroupsSpawned);
    out.WriteInt32(ai.numUnitsSpawned);
    out.WriteInt32(0);
    out.WriteInt32(0);
    if (isLatest()) {
        out.WriteInt32(ai.homeSectorId);
        out.WriteBool(false); // spawns at its own docks only
        out.WriteFloat64(0);  // last unit built
        out.WriteFloat64(0);  // last patrol ordered
    } else {
        // Two empty lists, each just a count of 0, stand where 1.5.5 has its home sector, a bool
        // and two times.
        writeCount(out, 0); // units of its own
        writeCount(out, 0); // names
    }
    out.WriteInt32(ai.spawnMode);
    writeIds(out, ai.spawnSectorIds);
    out.WriteString("");
    // The older formats have two texts in this place and 1.5.5 has one.
    if (!isLatest())
        out.WriteString("");
    // Only types 0 and 2 have fields of their own. With type 1, or another number, the record ends
    // here, and a reader tells this from the type written before it.
    if (ai.type == 0) {
        out.WriteBool(false);
        out.WriteBool(ai.tradeOnlySpecificCargoTypes);
        writeIds(out, ai.tradeCargoClassIds);
    } else if (ai.type == 2) {
        out.WriteFloat32(0);
        out.WriteInt32(0);
        out.WriteInt32(0);
        out.WriteBool(false);
    }
}

void OldSaveWriter::writeBounty(BinaryWriter& out, const OldBounty& bounty) const {
    out.WriteInt32(bounty.personId);
    out.WriteInt32(bounty.bounty);
    out.WriteInt32(bounty.shipId);
    out.WriteInt32(bounty.sectorId);
    // Only 1.5.5 keeps the last known position. It stands between the sector and the source
    // faction, so in the older formats the faction's id follows the sector at once.
    if (isLatest()) {
        out.WriteBool(bounty.lastKnownPosition.has_value());
        if (bounty.lastKnownPosition)
            writeVector(out, *bounty.lastKnownPosition);
    }
    out.WriteInt32(bounty.sourceFactionId);
}

// Fits courier missions only, as the fields at the end are always those of a delivery: where the
// cargo is picked up, where it goes, what and how much it is, and whether it is on board.
void OldSaveWriter::WriteMission(BinaryWriter& out, const OldCourierMission& mission) const {
    out.WriteBool(true); // made during play
    out.WriteInt32(mission.missionDataId);
    out.WriteBool(mission.isActive);
    // The same id goes out a second time, on the other side of the active flag. Both are part of
    // the layout, and dropping one would shift the rest of the mission by four bytes.
    out.WriteInt32(mission.missionDataId);
    out.WriteInt32(mission.stage);
    out.WriteBool(mission.isFinished);
    out.WriteBool(mission.completionSuccess);
    out.WriteBool(mission.showInJournal);
    out.WriteInt32(mission.giverFactionId);
    out.WriteFloat32(mission.completionOpinionChange);
    out.WriteFloat32(mission.failureOpinionChange);
    out.WriteFloat64(mission.startTime);
    out.WriteInt32(mission.reward);
    // No count goes before the objectives, so the model has to hold exactly as many as the reader
    // expects of this mission. One more or one less would shift the pickup unit and all that
    // follows by four bools.
    for (const OldMissionObjective& objective : mission.objectives) {
        out.WriteBool(objective.isActive);
        out.WriteBool(objective.isComplete);
        out.WriteBool(objective.success);
        out.WriteBool(objective.showInJournal);
    }
    out.WriteInt32(mission.pickupUnitId);
    out.WriteInt32(mission.destinationUnitId);
    out.WriteInt32(mission.cargoClassId);
    out.WriteInt32(mission.quantity);
    out.WriteBool(mission.hasPickedUpCargo);
}

void OldSaveWriter::WritePlayer(BinaryWriter& out, const OldPlayer& player) const {
    writeIds(out, player.discoveredSectors);
    writeIds(out, player.visitedUnits);
    writeIds(out, player.discoveredUnits);
    writeList(out, player.inbox, [&](const OldMessage& message) { writeMessage(out, message); });
    // A delayed message is the same record as one in the inbox with a time in front of it.
    writeList(out, player.delayed, [&](const std::pair<double, OldMessage>& delayed) {
        out.WriteFloat64(delayed.first);
        writeMessage(out, delayed.second);
    });
    // The two waypoints share one layout, and only their order tells the mission's from the
    // player's own. Each writes its own bool, so either can be missing.
    writeWaypoint(out, player.missionWaypoint);
    writeWaypoint(out, player.customWaypoint);
    out.WriteInt32(player.activeMissionId);
}

// Each entry has all eight fields, whatever its type, so entries have a fixed size and none of
// them needs a bool.
void OldSaveWriter::WriteTransactions(BinaryWriter& out, const OldTransactions& transactions) const {
    out.WriteInt32(transactions.factionId);
    writeList(out, transactions.transactions, [&](const OldTransaction& transaction) {
        out.WriteInt32(transaction.type);
        out.WriteInt32(transaction.value);
        out.WriteInt32(transaction.balance);
        out.WriteInt32(transaction.locationUnitId);
        out.WriteInt32(transaction.otherFactionId);
        out.WriteInt32(transaction.cargoClassId);
        out.WriteInt32(transaction.unitClassId);
        out.WriteFloat64(transaction.time);
    });
}

/// The open universe's world: it has no trigger groups or dialogs of its own, then its random events and its
/// faction spawner, which these files leave to the world.
void OldSaveWriter::writeWorld(BinaryWriter& out, const OldSave& save) const {
    out.WriteBool(save.nextRandomEventTime.has_value());
    if (save.nextRandomEventTime)
        out.WriteFloat64(*save.nextRandomEventTime);
    // No faction spawner follows this false. The next bytes, if there are any, are the fleets.
    out.WriteBool(false);
}

} // namespace gatewake::oldsaves
