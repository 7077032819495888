/*
 * Checks the name lists in the mounted game content, and not made-up samples. loadNames builds one
 * object with the ship, sector and character name components and wakes it once their files are
 * assigned; the tests then draw names through those components. Faction names are checked as raw
 * lines instead, split by dataLines. The minimum counts guard against a list that is cut short or
 * only partly parsed.
 */
#include "support/TestSupport.h"

#include "game/universe/persons/CharacterNames.h"
#include "game/worldgen/SectorNamer.h"
#include "game/worldgen/ShipNames.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The engine's name lists, read as the engine scene reads them.
Ref<GameObject> loadNames() {
    MountContent();
    const Ref<GameObject> object = GameObject::Create("Names");
    // Switched off while the components are added, so that they wake, and read their lists, only
    // after all six files are assigned.
    object->SetActive(false);
    const Ref<ShipNames> shipNames = object->AddComponent<ShipNames>();
    shipNames->NamesFile = Resources::Load<TextAsset>("Names/ShipNames");
    const Ref<SectorNamer> sectorNamer = object->AddComponent<SectorNamer>();
    sectorNamer->FirstPartsFile = Resources::Load<TextAsset>("Names/SectorFirstParts");
    sectorNamer->LastPartsFile = Resources::Load<TextAsset>("Names/SectorLastParts");
    sectorNamer->PrefixesFile = Resources::Load<TextAsset>("Names/SectorPrefixes");
    const Ref<CharacterNames> characterNames = object->AddComponent<CharacterNames>();
    characterNames->FirstNamesFile = Resources::Load<TextAsset>("Names/FirstNames");
    characterNames->LastNamesFile = Resources::Load<TextAsset>("Names/LastNames");
    object->SetActive(true);
    return object;
}

/// Lines of a CR LF file without its header.
std::vector<std::string> dataLines(const std::string& text) {
    std::vector<std::string> lines;
    // Starts just past the header, which must end in CR LF. A last line without a line end is
    // still taken, as substr stops at the end of the text, and a closing CR LF adds no empty line.
    for (std::size_t start = text.find("\r\n") + 2; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

} // namespace

TEST(NameListsOnRealContent, EveryShipNameIsReadAndUniqueAndBothKindsOfShipHaveHundreds) {
    const int errorsBefore = Log::CountErrors();
    std::vector<std::string> warnings;
    // Installed before loading, because the lists are read and any complaints logged while
    // loadNames runs. The sink refers to a local list and is put back straight afterwards.
    const Log::Sink previous = Log::SetSink([&warnings](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info)
            warnings.push_back(message);
    });
    const Ref<ShipNames> names = loadNames()->GetComponent<ShipNames>();
    Log::SetSink(previous);
    EXPECT_EQ(warnings, std::vector<std::string>{});
    EXPECT_EQ(Log::CountErrors(), errorsBefore);
    ASSERT_GE(names->GetCount(), 1000);

    std::set<std::string> distinct;
    for (int i = 0; i < names->GetCount(); ++i)
        distinct.insert(names->GetShipName(i));
    EXPECT_EQ(static_cast<int>(distinct.size()), names->GetCount());

    // The holder asks with its own kind and Unspecified; each kind must be able to name a large fleet.
    for (const ShipNameUsage role : {ShipNameUsage::MilitaryOnly, ShipNameUsage::CivilianOnly}) {
        int taken = 0;
        // Registering a name takes it out of the choice, so the loop counts the names open to this
        // role and ends when none is left. Without the registration it would not end.
        while (const auto found =
                   names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Unspecified | role)) {
            names->RegisterShipName(found->index);
            ++taken;
        }
        EXPECT_GE(taken, 400) << static_cast<int>(role);
        // Frees every name again, since those of unspecified usage are open to both roles and the
        // second count would otherwise start without them.
        for (int i = 0; i < names->GetCount(); ++i)
            names->DeregisterShipName(i);
    }
}

TEST(NameListsOnRealContent, SectorsAndPeopleGetNamesAndEveryCountryHasBothSexes) {
    const Ref<GameObject> object = loadNames();
    const Ref<SectorNamer> namer = object->GetComponent<SectorNamer>();
    std::vector<std::string> sectors;
    // Each name joins the list that the next must differ from by more than 3 edits, so finding one
    // within 20 tries gets harder as the list grows to 59.
    for (int i = 0; i < 60; ++i) {
        const auto name = namer->TryGenerateName(sectors, 3, 20);
        ASSERT_TRUE(name) << "after " << sectors.size();
        EXPECT_GE(name->size(), 4u) << *name;
        sectors.push_back(*name);
    }

    const Ref<CharacterNames> people = object->GetComponent<CharacterNames>();
    for (const CountryOrigin country :
         {CountryOrigin::English, CountryOrigin::Italian, CountryOrigin::Spanish, CountryOrigin::German}) {
        // Both values of the flag are asked for, so each country needs first names of either sex.
        // A negative index would mean that none was found.
        EXPECT_GE(people->GetFirstNameIndex(country, true), 0) << static_cast<int>(country);
        EXPECT_GE(people->GetFirstNameIndex(country, false), 0) << static_cast<int>(country);
        EXPECT_GE(people->GetLastNameIndex(country), 0) << static_cast<int>(country);
    }
}

TEST(NameListsOnRealContent, FactionNameFilesHaveAHeaderAndTheirColumnsOnEveryLine) {
    MountContent();
    const std::vector<std::string> names = dataLines(Resources::Load<TextAsset>("Names/FactionNames")->Text);
    const std::vector<std::string> suffixes = dataLines(Resources::Load<TextAsset>("Names/FactionSuffixes")->Text);
    EXPECT_GE(names.size(), 400u);
    EXPECT_GE(suffixes.size(), 20u);
    std::set<std::string> distinct;
    for (const std::string& line : names) {
        // Eleven commas make twelve columns; the suffix lines below have ten commas, hence eleven
        // columns.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 11) << line;
        // The text before the first comma is the name, and no two lines may share it.
        distinct.insert(line.substr(0, line.find(',')));
    }
    EXPECT_EQ(distinct.size(), names.size());
    for (const std::string& line : suffixes)
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10) << line;
}

} // namespace gatewake
