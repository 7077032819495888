/*
 * Wraps names in the text colours of the current game settings, so that briefs and objective texts
 * mark units, sectors, cargo, classes and factions alike. The station and sector helpers read a
 * unit's name, faction and sector and pass the coloured part through the same function. No colour
 * is kept between calls: the settings are looked up through the game controller each time.
 */
#include "game/economy/missions/MissionText.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Format.h"

namespace gatewake {

std::string MissionText::Colored(std::string_view text, Kind kind) {
    const GameController* controller = GameController::GetInstance().Get();
    const GameSettings* settings = controller ? controller->gameSettings.Get() : nullptr;
    // Without a controller or its settings the text comes back uncoloured, so callers need no
    // check of their own.
    if (!settings)
        return std::string(text);
    switch (kind) {
    case Kind::UnitName:
        return VarnRichTextHelper::Color(text, settings->TextUnitNameColor);
    case Kind::Scene:
        return VarnRichTextHelper::Color(text, settings->TextSceneColor);
    case Kind::Cargo:
        return VarnRichTextHelper::Color(text, settings->TextCargoColor);
    case Kind::UnitClass:
        return VarnRichTextHelper::Color(text, settings->TextUnitClassColor);
    case Kind::Faction:
        return VarnRichTextHelper::Color(text, settings->TextFactionColor);
    }
    return std::string(text);
}

std::string MissionText::StationAndFaction(const Unit& station) {
    const std::string name = Colored(UnitExtensions::GetFriendlyName(station, false), Kind::UnitName);
    const Ref<Faction> faction = station.GetFaction();
    // Only the station's name is coloured; the faction in brackets stays plain.
    return faction ? Format("{0} ({1})", name, faction->GetShortNameElseLong()) : name;
}

std::string MissionText::SectorName(const Unit& unit) {
    const Ref<Sector> sector = unit.GetSector();
    return sector ? Colored(sector->Name, Kind::Scene) : std::string();
}

} // namespace gatewake
