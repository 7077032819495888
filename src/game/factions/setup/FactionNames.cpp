/*
 * Reads name and suffix tables from comma-separated text and combines a random fitting row of each
 * into a faction's name. Awake fills both lists, which has to happen before names can be chosen or
 * rebuilt. A faction stores the indexes of its two rows, and UpdateName turns them back into text.
 * Because an index is a position in the loaded list, the order of the rows in the files matters.
 * Reserved indexes are left out when a name is chosen, while suffixes can be shared.
 */
#include "game/factions/setup/FactionNames.h"

#include "game/factions/Faction.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionNames);

namespace {

/// Name, enabled, minimum virtue and the nine kind flags.
constexpr int nameCells = 12;
/// Suffix, rarity and the nine kind flags.
constexpr int suffixCells = 11;
// The first flag column, counted from 0, in each table. Together with the nine kinds these give
// the cell counts above: 3 + 9 = 12 and 2 + 9 = 11.
constexpr int nameFlagsColumn = 3;
constexpr int suffixFlagsColumn = 2;

/// The kinds that have a column, in column order.
constexpr FactionType flagColumns[] = {
    FactionType::Trader,       FactionType::Scavenger,          FactionType::Miner,
    FactionType::BountyHunter, FactionType::StationBuilder,     FactionType::Navy,
    FactionType::Bandit,       FactionType::PassengerTransport, FactionType::Explorer,
};

/// Walks the list once from a random start, wrapping, and gives the first index that fits; -1 when none does.
template <class Entry, class Fits>
int pickFrom(const std::vector<Entry>& entries, Fits fits) {
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return -1;
    // The random start varies the result, but the odds are not even: an entry that follows
    // unfitting ones also gets their starts. If just 1 and 2 of four entries fit, starts 3, 0 and
    // 1 give 1, and only start 2 gives 2.
    const int start = Random::Shared().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (fits(entries[static_cast<std::size_t>(index)], index))
            return index;
    }
    return -1;
}

bool inRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace

void FactionNames::Describe(Fields& fields) {
    fields("NamesFile", NamesFile, Optional);
    fields("SuffixesFile", SuffixesFile, Optional);
}

void FactionNames::Awake() {
    // The readers append to the lists, so a second run would load every row twice.
    if (hasInit)
        return;
    names.reserve(namesCapacity);
    suffixes.reserve(namesCapacity);
    if (NamesFile)
        ReadNames(*NamesFile, names);
    if (SuffixesFile)
        ReadSuffixes(*SuffixesFile, suffixes);
    hasInit = true;
}

// ---- Choosing ----

bool FactionNames::TryGenerateAndAssignName(Faction& faction) {
    // Either index is -1 when no row fits; GetName then gives nothing and the call fails. The
    // faction is written to only after both texts have passed, so a failure leaves it unchanged.
    // The name is not reserved here: that takes a call to ReserveName.
    const int nameIndex = GetNameIndex(faction.factionType, faction.Virtue);
    const int suffixIndex = GetSuffixIndex(faction.factionType);
    const std::optional<std::string> fullName = GetName(nameIndex, suffixIndex);
    const std::optional<std::string> shortName = GetShortName(nameIndex, suffixIndex);
    if (!fullName || fullName->empty() || !shortName || shortName->empty())
        return false;
    faction.Name = *fullName;
    faction.ShortName = *shortName;
    faction.SetGeneratedNameIndex(nameIndex);
    faction.SetGeneratedSuffixIndex(suffixIndex);
    faction.SetHasGeneratedName(true);
    return true;
}

int FactionNames::GetNameIndex(FactionType factionTypeFlags, float factionVirtue) const {
    return pickFrom(names, [&](const FactionName& name, int index) {
        // The minimum is exclusive: a name with minimum 0.5 does not fit a faction of virtue 0.5.
        // When several kinds are passed, the row must carry all of them.
        return name.Enabled && name.MinVirtue < factionVirtue && HasAll(name.FactionTypeFlags, factionTypeFlags) &&
               !reservedNameIndices.Contains(index);
    });
}

int FactionNames::GetSuffixIndex(FactionType factionTypeFlags) const {
    return pickFrom(
        suffixes, [&](const FactionSuffix& suffix, int) { return HasAll(suffix.FactionTypeFlags, factionTypeFlags); });
}

std::optional<std::string> FactionNames::GetName(int nameIndex, int suffixIndex) const {
    // Needs both parts; a valid name with a missing suffix gives nothing, not the bare name.
    if (!inRange(nameIndex, names.size()) || !inRange(suffixIndex, suffixes.size()))
        return std::nullopt;
    return names[static_cast<std::size_t>(nameIndex)].Value + " " +
           suffixes[static_cast<std::size_t>(suffixIndex)].Value;
}

std::optional<std::string> FactionNames::GetShortName(int nameIndex, int suffixIndex) const {
    (void)suffixIndex;
    if (!inRange(nameIndex, names.size()))
        return std::nullopt;
    return names[static_cast<std::size_t>(nameIndex)].Value;
}

std::optional<std::string> FactionNames::GetSuffix(int suffixIndex) const {
    if (!inRange(suffixIndex, suffixes.size()))
        return std::nullopt;
    return suffixes[static_cast<std::size_t>(suffixIndex)].Value;
}

void FactionNames::UpdateName(Faction& faction) const {
    // Indexes from a save that no longer fit the lists give empty names rather than someone else's.
    faction.Name = GetName(faction.GetGeneratedNameIndex(), faction.GetGeneratedSuffixIndex()).value_or("");
    // The short name ignores the suffix, so -1 is enough here.
    faction.ShortName = GetShortName(faction.GetGeneratedNameIndex(), -1).value_or("");
}

// Affects later choices only; GetName and UpdateName still resolve a reserved index.
void FactionNames::ReserveName(int nameIndex) {
    reservedNameIndices.Add(nameIndex);
}

void FactionNames::FreeName(int nameIndex) {
    reservedNameIndices.Remove(nameIndex);
}

// ---- Reading ----

void FactionNames::ReadNames(const TextAsset& file, std::vector<FactionName>& names) {
    const std::vector<std::string> lines = SplitTextLines(file);
    // The first line is the header.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (std::optional<FactionName> name = ReadFactionName(Split(lines[i], ",")))
            names.push_back(std::move(*name));
}

void FactionNames::ReadSuffixes(const TextAsset& file, std::vector<FactionSuffix>& suffixes) {
    const std::vector<std::string> lines = SplitTextLines(file);
    // Blank lines are already gone, so index 0 is the header even if the file starts with empty
    // lines.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (std::optional<FactionSuffix> suffix = ParseFactionSuffix(lines[i]))
            suffixes.push_back(std::move(*suffix));
}

// A rejected row takes up no index, so making a row valid or invalid shifts the indexes of the
// names after it.
std::optional<FactionNames::FactionName> FactionNames::ReadFactionName(const std::vector<std::string>& values) {
    // A line cut short would otherwise be read past its end.
    if (std::ssize(values) < nameCells || values[0].empty())
        return std::nullopt;
    FactionName name;
    name.Value = values[0];
    // Anything but "false", in any letter case and with surrounding spaces, enables the name, even
    // an empty cell.
    name.Enabled = ToLower(Trim(values[1])) != "false";
    name.MinVirtue = static_cast<float>(ParseDouble(values[2]).value_or(0));
    name.FactionTypeFlags = TryParseFactionFlags(values, nameFlagsColumn);
    return name;
}

std::optional<FactionNames::FactionSuffix> FactionNames::ParseFactionSuffix(std::string_view line) {
    const std::vector<std::string> values = Split(line, ",");
    // Extra cells at the end are ignored; only a shorter line is dropped.
    if (std::ssize(values) < suffixCells)
        return std::nullopt;
    FactionSuffix suffix;
    suffix.Value = values[0];
    suffix.Rarity = static_cast<float>(ParseDouble(values[1]).value_or(0));
    suffix.FactionTypeFlags = TryParseFactionFlags(values, suffixFlagsColumn);
    return suffix;
}

FactionType FactionNames::TryParseFactionFlags(const std::vector<std::string>& values, int startColumnIndex) {
    FactionType flags = FactionType::None;
    int column = startColumnIndex;
    // Columns and kinds advance together, so the order of flagColumns must match the files. Cells
    // of 1, 0, 1 followed by zeros give Trader and Miner. If the row ends early, the flags
    // gathered so far are kept.
    for (const FactionType flag : flagColumns) {
        if (column < 0 || column >= std::ssize(values))
            break;
        flags = TryParseFactionTypeFlag(values[static_cast<std::size_t>(column++)], flags, flag);
    }
    return flags;
}

FactionType FactionNames::TryParseFactionTypeFlag(std::string_view text, FactionType existingFlags,
                                                  FactionType newFlag) {
    return TryParseBoolFromIntString(text) ? existingFlags | newFlag : existingFlags;
}

bool FactionNames::TryParseBoolFromIntString(std::string_view text) {
    // Only the number 1 sets a flag; 0 does not, and neither does 2.
    return ParseInt(text) == 1;
}

std::vector<std::string> FactionNames::SplitTextLines(const TextAsset& file) {
    std::vector<std::string> lines;
    // Copies each line into a string of its own, so the result does not depend on the file's text
    // staying in memory.
    for (const std::string_view line : file.GetLines())
        if (!line.empty())
            lines.emplace_back(line);
    return lines;
}

} // namespace gatewake
