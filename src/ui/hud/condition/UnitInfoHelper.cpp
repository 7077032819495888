/*
 * Chooses a unit's display colour, and for jump gates finds the destination that the colour
 * depends on. The gate methods form a chain: the target lookup filters by unit type and stability,
 * the discovery check filters its result, and the colour follows from whether a sector is left.
 * With no engine the colours are white.
 */
#include "ui/hud/condition/UnitInfoHelper.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

Color UnitInfoHelper::GetUnitDisplayColor(const Unit& unit, const Faction* localFaction) {
    if (unit.GetUnitType() == UnitType::JumpGate)
        return GetJumpGateDisplayColor(unit);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetFactionHostilityColor(unit.GetFaction().Get(), localFaction) : Color::White;
}

Color UnitInfoHelper::GetJumpGateDisplayColor(const Unit& unit) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return Color::White;
    return GetForeignUnitDiscoveredTargetSector(unit) ? engine->DiscoveredSectorColor : engine->UndiscoveredSectorColor;
}

Ref<Sector> UnitInfoHelper::GetForeignUnitDiscoveredTargetSector(const Unit& unit) {
    const Ref<Sector> sector = GetForeignUnitTargetSector(unit);
    return sector && SectorExtensions::IsDiscoveredByLocalFaction(*sector) ? sector : nullptr;
}

Ref<Sector> UnitInfoHelper::GetForeignUnitTargetSector(const Unit& unit) {
    if (unit.GetUnitType() != UnitType::JumpGate)
        return nullptr;
    const Ref<JumpGate> gate = unit.GetJumpGateComponent();
    // An unstable gate thus reports no destination, so it gets the undiscovered colour even if the
    // sector behind it is known.
    if (!gate || gate->IsUnstable)
        return nullptr;
    return gate->GetActualTargetSector();
}

} // namespace gatewake
