#pragma once

#include "game/factions/FactionType.h"
#include "platform/core/OrderedSet.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class Faction;
class TextAsset;

/// Generated names for factions: a base name that suits a faction's kind and virtue, and a suffix that suits its
/// kind. A base name is reserved while a faction uses it, so that no two living factions share one. One per world
/// scene.
class FactionNames : public Component {
public:
    struct FactionName {
        std::string Value;
        /// The kinds that may use it.
        FactionType FactionTypeFlags = FactionType::None;
        bool Enabled = true;
        /// The faction's virtue must be above it.
        float MinVirtue = 0;
    };

    struct FactionSuffix {
        std::string Value;
        FactionType FactionTypeFlags = FactionType::None;
        /// Read from the file; the choice ignores it.
        float Rarity = 0;
    };

    /// Lines split by CR LF or LF, a header line, then name, enabled, minimum virtue and nine kind flags.
    Ref<TextAsset> NamesFile;
    /// Lines split by CR LF or LF, a header line, then suffix, rarity and nine kind flags.
    Ref<TextAsset> SuffixesFile;

    void Describe(Fields& fields) override;

    /// Leaves the faction unchanged when nothing fits.
    bool TryGenerateAndAssignName(Faction& faction);
    /// -1 when nothing fits.
    int GetNameIndex(FactionType factionTypeFlags, float factionVirtue) const;
    int GetSuffixIndex(FactionType factionTypeFlags) const;
    /// The base name, a space and the suffix; none for an index outside its list.
    std::optional<std::string> GetName(int nameIndex, int suffixIndex) const;
    /// The base name alone.
    std::optional<std::string> GetShortName(int nameIndex, int suffixIndex) const;
    std::optional<std::string> GetSuffix(int suffixIndex) const;
    void UpdateName(Faction& faction) const;
    void ReserveName(int nameIndex);
    void FreeName(int nameIndex);

    // The steps of reading the two files.
    static void ReadNames(const TextAsset& file, std::vector<FactionName>& names);
    static void ReadSuffixes(const TextAsset& file, std::vector<FactionSuffix>& suffixes);
    /// None for an empty name or a short line.
    static std::optional<FactionName> ReadFactionName(const std::vector<std::string>& values);
    /// None for a short line.
    static std::optional<FactionSuffix> ParseFactionSuffix(std::string_view line);
    /// The nine flag cells from that column on.
    static FactionType TryParseFactionFlags(const std::vector<std::string>& values, int startColumnIndex);
    static FactionType TryParseFactionTypeFlag(std::string_view text, FactionType existingFlags, FactionType newFlag);
    /// True only for the integer 1.
    static bool TryParseBoolFromIntString(std::string_view text);
    /// Split by CR LF or a bare LF, empty lines dropped.
    static std::vector<std::string> SplitTextLines(const TextAsset& file);

private:
    static constexpr int namesCapacity = 200;

    void Awake() override;

    std::vector<FactionName> names;
    std::vector<FactionSuffix> suffixes;
    bool hasInit = false;
    /// Indexes into `names` in use by a faction.
    OrderedSet<int> reservedNameIndices;
};

} // namespace gatewake
