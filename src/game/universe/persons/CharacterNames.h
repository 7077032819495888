#pragma once

#include "game/universe/persons/CountryOrigin.h"
#include "game/util/collections/IWeighted.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class Person;
class TextAsset;

/// Draws first and last names for generated persons from two lists in text files, by country and sex. A name is
/// known by its two positions in the lists, which is how save files keep it, so the files must keep their lines and
/// their order.
///
/// Both files are lines ending in "\r\n" or a bare "\n", each split at every comma, without quoting or trimming: the
/// name, then the country code "ENG", "ITA", "ESP" or "GER", then, in the first-names file only, "F" for a woman and
/// anything else for a man. There is no header line. The content check fails on a line that the game would drop.
class CharacterNames : public Component {
public:
    struct CharacterFirstName {
        std::string Value;
        bool IsMale = false;
        CountryOrigin Country = CountryOrigin::Unknown;
    };

    struct CharacterLastName {
        std::string Value;
        /// Never read from the file.
        bool IsMale = false;
        CountryOrigin Country = CountryOrigin::Unknown;
    };

    /// How often a country is drawn, against the others.
    struct CountryOfOriginWeighting : IWeighted {
        CountryOrigin CountryOfOrigin = CountryOrigin::Unknown;
        float Weight = 0;

        /// The empty pick of a weighted draw over no countries.
        CountryOfOriginWeighting() = default;
        CountryOfOriginWeighting(CountryOrigin countryOfOrigin, float weight)
            : CountryOfOrigin(countryOfOrigin), Weight(weight) {}

        float GetWeight() const override { return Weight; }
    };

    /// Positions in the two lists.
    struct NameIndexes {
        int FirstNameIndex = -1;
        int LastNameIndex = -1;
    };

    Ref<TextAsset> FirstNamesFile;
    Ref<TextAsset> LastNamesFile;

    void Describe(Fields& fields) override;

    /// Reads the lists; runs once. A missing file gives an empty list; a line with an unknown country, or with
    /// fewer fields than its file needs, is dropped with an error.
    void Init();

    /// Gives the person a name of their sex and remembers its positions; on failure the person keeps their name.
    void GenerateName(Person& person);
    /// Draws one country, then a first name of the sex and a last name from it; none when that country lacks
    /// either, with no second try.
    std::optional<NameIndexes> TryGenerateName(bool isMale) const;
    /// -1 when there is none.
    int GetFirstNameIndex(CountryOrigin countryOrigin, bool male) const;
    /// -1 when there is none.
    int GetLastNameIndex(CountryOrigin countryOrigin) const;
    /// The first name, one space and the last name; none when either position lies outside its list.
    std::optional<std::string> GetName(int firstNameIndex, int lastNameIndex) const;
    /// Case-sensitive; Unknown for anything but the four codes.
    static CountryOrigin GetCountryOfOriginFromText(std::string_view text);

private:
    void Awake() override;

    void readFirstNames();
    void readLastNames();

    /// Each country's share of the draws.
    static constexpr float defaultCountryWeight = 2;
    static constexpr int reservedNameCount = 200;

    /// In file order, counting only accepted lines.
    std::vector<CharacterFirstName> firstNames;
    std::vector<CharacterLastName> lastNames;
    /// Positions in `firstNames` by country, then by sex (true for male).
    OrderedMap<CountryOrigin, OrderedMap<bool, std::vector<int>>> firstNamesByCountryAndGender;
    /// Positions in `lastNames` by country.
    OrderedMap<CountryOrigin, std::vector<int>> lastNamesByCountry;
    std::vector<CountryOfOriginWeighting> countryOrigins;
    bool hasInit = false;
};

} // namespace gatewake
