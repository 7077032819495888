#include "game/universe/persons/CharacterNames.h"

#include "game/universe/persons/Person.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

#include <array>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(CharacterNames);

namespace {

constexpr std::string_view fieldSeparator = ",";
constexpr std::string_view femaleMark = "F";

/// Fields that a line must have: the name and the country, and in the first-names file the sex.
constexpr int firstNameFieldCount = 3;
constexpr int lastNameFieldCount = 2;

/// The countries drawn from, in the order of their weightings.
constexpr std::array<std::pair<std::string_view, CountryOrigin>, 4> countryCodes{{
    {"ENG", CountryOrigin::English},
    {"ITA", CountryOrigin::Italian},
    {"ESP", CountryOrigin::Spanish},
    {"GER", CountryOrigin::German},
}};

/// What is wrong with a line of a name list, or an empty text. An empty line is no name, and passes.
std::string findLineFault(const std::vector<std::string_view>& fields, int fieldCount) {
    if (static_cast<int>(fields.size()) < fieldCount)
        return Format("A name needs {0} fields split by commas, and this line has {1}.", fieldCount, fields.size());
    if (CharacterNames::GetCountryOfOriginFromText(fields[1]) == CountryOrigin::Unknown)
        return Format("Unknown country '{0}'; the countries are ENG, ITA, ESP and GER.", fields[1]);
    return {};
}

/// The fields of each line that has enough of them and a known country; the others are dropped with an error.
std::vector<std::vector<std::string_view>> readLines(const TextAsset* file, int fieldCount) {
    std::vector<std::vector<std::string_view>> accepted;
    if (!file) {
        Log::Warning("A name list has no text file; it stays empty");
        return accepted;
    }
    // Every comma separates, so empty fields are kept.
    for (const std::string_view line : file->GetLines()) {
        if (line.empty())
            continue;
        std::vector<std::string_view> fields = SplitViews(line, fieldSeparator);
        if (const std::string fault = findLineFault(fields, fieldCount); !fault.empty()) {
            Log::Error("{0}: {1}", file->FileName, fault);
            continue;
        }
        accepted.push_back(std::move(fields));
    }
    return accepted;
}

/// A content check: the first faulty line of the list, at its own file and line.
void failOnFaultyLine(const TextAsset* file, int fieldCount) {
    if (!file)
        return;
    const std::vector<std::string_view> lines = file->GetLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        if (const std::string fault = findLineFault(SplitViews(lines[i], fieldSeparator), fieldCount); !fault.empty())
            file->Fail(static_cast<int>(i) + 1, fault);
    }
}

} // namespace

void CharacterNames::Describe(Fields& fields) {
    fields("FirstNamesFile", FirstNamesFile);
    fields("LastNamesFile", LastNamesFile);
    // A fault lies in a list, so it is thrown at the list's own line rather than returned for this file's.
    fields.Check([this] {
        failOnFaultyLine(FirstNamesFile.Get(), firstNameFieldCount);
        failOnFaultyLine(LastNamesFile.Get(), lastNameFieldCount);
        return std::string();
    });
}

void CharacterNames::Awake() {
    Init();
}

void CharacterNames::Init() {
    if (hasInit)
        return;
    readFirstNames();
    readLastNames();
    for (const auto& [code, country] : countryCodes)
        countryOrigins.emplace_back(country, defaultCountryWeight);
    for (const CountryOfOriginWeighting& weighting : countryOrigins) {
        firstNamesByCountryAndGender.Add(weighting.CountryOfOrigin, {{true, {}}, {false, {}}});
        lastNamesByCountry.Add(weighting.CountryOfOrigin, {});
    }
    for (int i = 0; i < static_cast<int>(firstNames.size()); ++i)
        (*firstNamesByCountryAndGender.Find(firstNames[i].Country))[firstNames[i].IsMale].push_back(i);
    for (int i = 0; i < static_cast<int>(lastNames.size()); ++i)
        lastNamesByCountry.Find(lastNames[i].Country)->push_back(i);
    hasInit = true;
}

void CharacterNames::readFirstNames() {
    firstNames.reserve(reservedNameCount);
    for (const std::vector<std::string_view>& fields : readLines(FirstNamesFile.Get(), firstNameFieldCount))
        firstNames.push_back({std::string(fields[0]), fields[2] != femaleMark, GetCountryOfOriginFromText(fields[1])});
}

void CharacterNames::readLastNames() {
    lastNames.reserve(reservedNameCount);
    for (const std::vector<std::string_view>& fields : readLines(LastNamesFile.Get(), lastNameFieldCount))
        lastNames.push_back({std::string(fields[0]), false, GetCountryOfOriginFromText(fields[1])});
}

void CharacterNames::GenerateName(Person& person) {
    const std::optional<NameIndexes> indexes = TryGenerateName(person.IsMale);
    if (!indexes)
        return;
    person.GeneratedFirstNameIndex = indexes->FirstNameIndex;
    person.GeneratedLastNameIndex = indexes->LastNameIndex;
    person.Name = *GetName(indexes->FirstNameIndex, indexes->LastNameIndex);
    person.HasGeneratedName = true;
}

std::optional<CharacterNames::NameIndexes> CharacterNames::TryGenerateName(bool isMale) const {
    const CountryOrigin country =
        CollectionExtensions::GetRandomWeighted(countryOrigins, static_cast<int>(countryOrigins.size()))
            .CountryOfOrigin;
    const NameIndexes indexes{GetFirstNameIndex(country, isMale), GetLastNameIndex(country)};
    if (indexes.FirstNameIndex < 0 || indexes.LastNameIndex < 0)
        return std::nullopt;
    return indexes;
}

int CharacterNames::GetFirstNameIndex(CountryOrigin countryOrigin, bool male) const {
    if (firstNames.empty())
        return -1;
    const OrderedMap<bool, std::vector<int>>* bySex = firstNamesByCountryAndGender.Find(countryOrigin);
    const std::vector<int>* positions = bySex ? bySex->Find(male) : nullptr;
    if (!positions || positions->empty())
        return -1;
    // The list holds only names of that sex, so the walk ends where it starts; it guards against a list that does not.
    const int count = static_cast<int>(positions->size());
    const int start = Random::Shared().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int position = (*positions)[(start + step) % count];
        if (firstNames[position].IsMale == male)
            return position;
    }
    return -1;
}

int CharacterNames::GetLastNameIndex(CountryOrigin countryOrigin) const {
    const std::vector<int>* positions = lastNamesByCountry.Find(countryOrigin);
    if (!positions || positions->empty())
        return -1;
    return CollectionExtensions::GetRandom(*positions);
}

std::optional<std::string> CharacterNames::GetName(int firstNameIndex, int lastNameIndex) const {
    if (firstNameIndex < 0 || firstNameIndex >= static_cast<int>(firstNames.size()))
        return std::nullopt;
    if (lastNameIndex < 0 || lastNameIndex >= static_cast<int>(lastNames.size()))
        return std::nullopt;
    return firstNames[firstNameIndex].Value + " " + lastNames[lastNameIndex].Value;
}

CountryOrigin CharacterNames::GetCountryOfOriginFromText(std::string_view text) {
    for (const auto& [code, country] : countryCodes)
        if (text == code)
            return country;
    return CountryOrigin::Unknown;
}

} // namespace gatewake
