/*
 * Checks how name lists are read from text and how people are named from them. Each accepted line
 * gets a position in its file, and positions are grouped by country, for first names also by sex;
 * a draw picks a country, then one position from each file. Draws are random, so tests either
 * repeat them until every member of a group should have turned up, or accept a wide band around
 * the expected count. The lists read their files on waking, so helpers assign the texts while the
 * object is inactive. The later tests reach the same lists through a person, with and without an
 * engine.
 */
#include "support/TestSupport.h"

#include "game/universe/persons/CharacterNameSettings.h"
#include "game/universe/persons/CharacterNames.h"
#include "game/universe/persons/Person.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/scene/Lifetime.h"

#include <map>
#include <optional>
#include <set>

namespace gatewake {

namespace {

// Large enough that a name from a group of two is practically certain to appear, and that one
// country in four comes up close to 100 times.
constexpr int draws = 400;

using Positions = std::set<int>;

/// The lists of tests/content/PersonNames, by country and sex, as positions in their files.
const std::map<std::pair<CountryOrigin, bool>, Positions> fixtureFirstNames{
    {{CountryOrigin::English, false}, {0, 8}}, {{CountryOrigin::English, true}, {1}},
    {{CountryOrigin::Italian, false}, {2}},    {{CountryOrigin::Italian, true}, {3}},
    {{CountryOrigin::Spanish, false}, {4}},    {{CountryOrigin::Spanish, true}, {5}},
    {{CountryOrigin::German, false}, {6}},     {{CountryOrigin::German, true}, {7}},
};
// Like the first names, but without a sex. English has two entries so that drawing within a group
// can be seen here too.
const std::map<CountryOrigin, Positions> fixtureLastNames{
    {CountryOrigin::English, {0, 4}},
    {CountryOrigin::Italian, {1}},
    {CountryOrigin::Spanish, {2}},
    {CountryOrigin::German, {3}},
};

// Joins the groups of all four countries for one sex; for men that gives 1, 3, 5 and 7.
Positions positionsOfSex(bool male) {
    Positions positions;
    for (const auto& [group, groupPositions] : fixtureFirstNames)
        if (group.second == male)
            positions.insert(groupPositions.begin(), groupPositions.end());
    return positions;
}

Ref<TextAsset> textAsset(const std::optional<std::string>& text) {
    if (!text)
        return nullptr;
    const Ref<TextAsset> asset = Resources::Create<TextAsset>("Names");
    asset->Text = *text;
    return asset;
}

/// Name lists read, as the game reads them on waking, from these texts; none stands for a missing file.
Ref<CharacterNames> makeNames(const std::optional<std::string>& firstNames,
                              const std::optional<std::string>& lastNames) {
    const Ref<GameObject> object = GameObject::Create("Names");
    // Adding the component to an active object would wake it before its files are set. Kept
    // inactive, it reads them when it is switched on below.
    object->SetActive(false);
    const Ref<CharacterNames> names = object->AddComponent<CharacterNames>();
    names->FirstNamesFile = textAsset(firstNames);
    names->LastNamesFile = textAsset(lastNames);
    object->SetActive(true);
    return names;
}

Ref<CharacterNames> spawnFixtureNames() {
    MountTestContent("PersonNames");
    return Instantiate(Resources::Load<CharacterNames>("NameLists"));
}

// Collects the distinct positions drawn. A group without names contributes -1, so an empty group
// shows up as the set holding just -1.
Positions drawFirstNames(const CharacterNames& names, CountryOrigin country, bool male) {
    Positions drawn;
    for (int i = 0; i < draws; ++i)
        drawn.insert(names.GetFirstNameIndex(country, male));
    return drawn;
}

Positions drawLastNames(const CharacterNames& names, CountryOrigin country) {
    Positions drawn;
    for (int i = 0; i < draws; ++i)
        drawn.insert(names.GetLastNameIndex(country));
    return drawn;
}

// Sets the name and sex directly and leaves the generated-name fields at their defaults, so the
// person counts as not generated.
Ref<Person> makePerson(std::string name, bool isMale) {
    const Ref<Person> person = GameObject::Create("Pilot")->AddComponent<Person>();
    person->Name = std::move(name);
    person->IsMale = isMale;
    return person;
}

// The four fields that naming a person may change, taken together so that one comparison shows
// whether a person was left alone.
struct NameState {
    std::string name;
    bool hasGeneratedName;
    int firstNameIndex;
    int lastNameIndex;

    bool operator==(const NameState&) const = default;
};

NameState nameStateOf(const Person& person) {
    return {person.Name, person.HasGeneratedName, person.GeneratedFirstNameIndex, person.GeneratedLastNameIndex};
}

TEST(CharacterNames, IndexesTheFilesByCountryAndSexAndDrawsEveryNameOfAGroup) {
    const Ref<CharacterNames> names = spawnFixtureNames();
    ASSERT_TRUE(names);

    // Comparing whole sets catches both a name that is never drawn and one drawn from a foreign
    // group.
    for (const auto& [group, positions] : fixtureFirstNames)
        EXPECT_EQ(drawFirstNames(*names, group.first, group.second), positions)
            << static_cast<int>(group.first) << (group.second ? " male" : " female");
    for (const auto& [country, positions] : fixtureLastNames)
        EXPECT_EQ(drawLastNames(*names, country), positions) << static_cast<int>(country);
    EXPECT_EQ(names->GetFirstNameIndex(CountryOrigin::Unknown, true), -1);
    EXPECT_EQ(names->GetLastNameIndex(CountryOrigin::Unknown), -1);

    // Reading again must not append the files a second time.
    names->Init();
    EXPECT_EQ(names->GetName(0, 0), "Anna Smith");
    EXPECT_EQ(names->GetName(3, 3), "Marco Müller");
    EXPECT_EQ(names->GetName(8, 4), "Emily Brown");
    // Both positions must be valid. The files hold 9 first and 5 last names, so 9 and 5 are the
    // first positions past the end; they would exist if the second Init had appended the lists
    // again.
    for (const auto& [first, last] : {std::pair{3, -1}, {-1, 0}, {9, 0}, {0, 5}})
        EXPECT_EQ(names->GetName(first, last), std::nullopt) << first << ", " << last;

    EXPECT_FLOAT_EQ(names->GetComponent<CharacterNameSettings>()->ProbabilityOfMale, 0.6f);
}

TEST(CharacterNames, DrawsBothHalvesFromOneCountryWithEvenOdds) {
    const Ref<CharacterNames> names = spawnFixtureNames();
    std::map<CountryOrigin, int> drawsByCountry;
    for (int i = 0; i < draws; ++i) {
        // Alternates the sexes, so each gets half of the draws.
        const bool male = i % 2 == 0;
        const std::optional<CharacterNames::NameIndexes> drawn = names->TryGenerateName(male);
        ASSERT_TRUE(drawn);
        int matches = 0;
        // Finds the country from the last name, then requires the first name to come from the same
        // country and the requested sex. The last-name groups do not overlap, so exactly one must
        // match.
        for (const auto& [country, lastPositions] : fixtureLastNames) {
            if (!lastPositions.contains(drawn->LastNameIndex))
                continue;
            EXPECT_TRUE(fixtureFirstNames.at({country, male}).contains(drawn->FirstNameIndex))
                << drawn->FirstNameIndex << " with " << drawn->LastNameIndex;
            ++drawsByCountry[country];
            ++matches;
        }
        EXPECT_EQ(matches, 1);
    }
    ASSERT_EQ(drawsByCountry.size(), 4u);
    for (const auto& [country, count] : drawsByCountry) {
        // Even odds give 400 / 4 = 100 draws per country, and a tenth of all draws, 40, is allowed
        // either way: 61 to 139 pass.
        EXPECT_GT(count, draws / 4 - draws / 10) << static_cast<int>(country);
        EXPECT_LT(count, draws / 4 + draws / 10) << static_cast<int>(country);
    }
}

TEST(CharacterNames, AGeneratedNameIsRememberedByItsPositions) {
    const Ref<CharacterNames> names = spawnFixtureNames();
    const Ref<Person> person = makePerson("Old Name", false);

    names->GenerateName(*person);

    EXPECT_TRUE(person->HasGeneratedName);
    // The stored positions must lead back to the same text, so the name can be rebuilt from the
    // two numbers.
    EXPECT_EQ(person->Name, names->GetName(person->GeneratedFirstNameIndex, person->GeneratedLastNameIndex));
    // The person is a woman, so the one English man's position must not come up.
    EXPECT_FALSE(fixtureFirstNames.at({CountryOrigin::English, true}).contains(person->GeneratedFirstNameIndex));
    EXPECT_NE(person->Name, "Old Name");
}

TEST(CharacterNames, ADrawFromACountryWithoutNamesOfTheSexOrWithoutLastNamesLeavesThePersonAsTheyWere) {
    // Only Spanish men can be named: Germany lacks last names, England and Italy everything, and there are no women.
    const Ref<CharacterNames> names = makeNames("Diego,ESP,M\r\nLukas,GER,M\r\n", "Garcia,ESP\r\n");
    const Ref<Person> woman = makePerson("Old Name", false);
    // The woman is used again in every round, because no draw may ever change her. The man is made
    // anew each time, since a name from an earlier round would hide a failed draw.
    const NameState unnamed = nameStateOf(*woman);

    int named = 0;
    for (int i = 0; i < draws; ++i) {
        const Ref<Person> man = makePerson("Old Name", true);
        names->GenerateName(*man);
        names->GenerateName(*woman);
        EXPECT_EQ(nameStateOf(*woman), unnamed);
        if (nameStateOf(*man) == unnamed)
            continue;
        ++named;
        EXPECT_EQ(nameStateOf(*man), (NameState{"Diego Garcia", true, 0, 0}));
    }
    // A draw that hits an unusable country is not repeated with another one. Only the quarter that
    // falls on Spain names the man, about 100 of 400, instead of all of them.
    EXPECT_GT(named, draws / 4 - draws / 10);
    EXPECT_LT(named, draws / 4 + draws / 10);
    // Germany's first name is still listed, at position 1. It is the missing last name alone that
    // keeps a German from being named.
    EXPECT_EQ(names->GetFirstNameIndex(CountryOrigin::German, true), 1);
    EXPECT_EQ(names->GetLastNameIndex(CountryOrigin::German), -1);
}

TEST(CharacterNames, AMissingFileGivesAnEmptyList) {
    const Ref<CharacterNames> noFirstNames = makeNames(std::nullopt, "Smith,ENG\r\n");
    const Ref<CharacterNames> noLastNames = makeNames("Anna,ENG,F\r\n", std::nullopt);
    const Ref<Person> person = makePerson("Old Name", false);
    const NameState unnamed = nameStateOf(*person);

    // One half missing is enough to prevent any name, whichever half it is, and the person keeps
    // the old one.
    for (const Ref<CharacterNames>& names : {noFirstNames, noLastNames}) {
        EXPECT_EQ(names->GetName(0, 0), std::nullopt);
        for (int i = 0; i < draws / 10; ++i) {
            EXPECT_EQ(names->TryGenerateName(false), std::nullopt);
            names->GenerateName(*person);
        }
        EXPECT_EQ(nameStateOf(*person), unnamed);
    }
    // The file that is present is still read and indexed, although no full name can be made.
    EXPECT_EQ(noFirstNames->GetLastNameIndex(CountryOrigin::English), 0);
    EXPECT_EQ(noLastNames->GetFirstNameIndex(CountryOrigin::English, false), 0);
}

struct FirstNameEntry {
    std::string value;
    CountryOrigin country;
    bool male;
};

// One text with the names that must survive it, in order. An empty error means that the text is
// read without one.
struct FirstNamesCase {
    std::string_view what;
    std::string text;
    std::vector<FirstNameEntry> accepted;
    std::string error = {};
};

TEST(CharacterNames, ReadsFirstNamesExactlyAsWrittenAndDropsBadLinesWithAnError) {
    // In the second case the last line splits into Marco, ITA, a field made of M, the carriage
    // return and Lucia, then ESP and F. The third field is not exactly F, so Marco is a man, and
    // the fields after it are ignored.
    const std::vector<FirstNamesCase> cases{
        {"CR LF ends a line, and empty lines vanish",
         "\r\nAnna,ENG,F\r\n\r\nMarco,ITA,M\r\n",
         {{"Anna", CountryOrigin::English, false}, {"Marco", CountryOrigin::Italian, true}}},
        {"a bare line feed ends a line too, and a lone carriage return is part of a field",
         "Anna,ENG,F\nMarco,ITA,M\rLucia,ESP,F\n",
         {{"Anna", CountryOrigin::English, false}, {"Marco", CountryOrigin::Italian, true}}},
        {"only a capital F alone means a woman",
         "Anna,ENG,f\r\nGreta,GER,\r\nLucia,ESP,F,more\r\nEmily,ENG,Female\r\nGiulia,ITA,F \r\n",
         {{"Anna", CountryOrigin::English, true},
          {"Greta", CountryOrigin::German, true},
          {"Lucia", CountryOrigin::Spanish, false},
          {"Emily", CountryOrigin::English, true},
          {"Giulia", CountryOrigin::Italian, true}}},
        {"spaces belong to the name", " Anna ,ENG,F\r\n", {{" Anna ", CountryOrigin::English, false}}},
        {"country codes are case-sensitive",
         "Anna,eng,F\r\nMarco,ITA,M\r\n",
         {{"Marco", CountryOrigin::Italian, true}},
         "Unknown country 'eng'"},
        {"a header line is no data",
         "Name,Country,Sex\r\nMarco,ITA,M\r\n",
         {{"Marco", CountryOrigin::Italian, true}},
         "Unknown country 'Country'"},
        {"a line without the sex",
         "Anna,ENG\r\nMarco,ITA,M\r\n",
         {{"Marco", CountryOrigin::Italian, true}},
         "A name needs 3 fields split by commas, and this line has 2."},
    };
    for (const FirstNamesCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The error is logged while the lists are read, so the expectation has to exist before
        // makeNames. It lives until the end of this round and does not reach into the next case.
        std::optional<ExpectedError> expectedError;
        if (!test.error.empty())
            expectedError.emplace(test.error);
        const Ref<CharacterNames> names = makeNames(test.text, "Smith,ENG\r\n");

        const int count = static_cast<int>(test.accepted.size());
        for (int i = 0; i < count; ++i) {
            const FirstNameEntry& entry = test.accepted[i];
            // Positions count accepted lines only. After a dropped first line, Marco is at 0 and
            // not at 1. The single last name keeps the second position fixed at 0.
            EXPECT_EQ(names->GetName(i, 0), entry.value + " Smith");
            EXPECT_EQ(drawFirstNames(*names, entry.country, entry.male).count(i), 1u) << entry.value;
        }
        // The position just past the last accepted name must be empty, which shows that no dropped
        // line was stored after all.
        EXPECT_EQ(names->GetName(count, 0), std::nullopt);
    }
}

// A line without a country is dropped and takes no position, so Rossi is 0 and Garcia 1. The space
// after Rossi stays part of the name, and the extra field after Garcia's country is ignored.
TEST(CharacterNames, ReadsLastNamesWithoutASexAndDropsLinesWithoutACountry) {
    const ExpectedError shortLine("A name needs 2 fields split by commas, and this line has 1.");
    const Ref<CharacterNames> names = makeNames("Anna,ENG,F\r\n", "Smith\r\nRossi ,ITA\r\nGarcia,ESP,F\r\n");

    EXPECT_EQ(names->GetName(0, 0), "Anna Rossi ");
    EXPECT_EQ(names->GetName(0, 1), "Anna Garcia");
    EXPECT_EQ(names->GetName(0, 2), std::nullopt);
    EXPECT_EQ(drawLastNames(*names, CountryOrigin::Italian), Positions{0});
    EXPECT_EQ(drawLastNames(*names, CountryOrigin::Spanish), Positions{1});
    // Smith was the only English candidate, so with that line gone each draw for the country gives
    // -1.
    EXPECT_EQ(drawLastNames(*names, CountryOrigin::English), Positions{-1});
}

// The match is exact: other capitals, a trailing space or a shortened code all give Unknown.
TEST(CharacterNames, KnowsExactlyTheFourCountryCodes) {
    for (const auto& [text, country] : {std::pair<std::string_view, CountryOrigin>{"ENG", CountryOrigin::English},
                                        {"ITA", CountryOrigin::Italian},
                                        {"ESP", CountryOrigin::Spanish},
                                        {"GER", CountryOrigin::German},
                                        {"Eng", CountryOrigin::Unknown},
                                        {"ENG ", CountryOrigin::Unknown},
                                        {"EN", CountryOrigin::Unknown},
                                        {"", CountryOrigin::Unknown}})
        EXPECT_EQ(CharacterNames::GetCountryOfOriginFromText(text), country) << '"' << text << '"';
}

TEST(PersonNames, RandomisingDrawsTheSexByTheOddsAndANameOfThatSex) {
    const Ref<CharacterNames> names = spawnFixtureNames();
    const Ref<Person> person = makePerson("Old Name", true);
    std::set<bool> sexes;
    for (int i = 0; i < draws / 4; ++i) {
        for (const bool male : {true, false}) {
            // Odds of 1 must always give a man and 0 a woman. Running both on the same person also
            // shows that each call replaces the earlier sex and name.
            person->RandomizeGenderAndName(male ? 1.0f : 0.0f, *names);
            EXPECT_EQ(person->IsMale, male);
            EXPECT_TRUE(positionsOfSex(male).contains(person->GeneratedFirstNameIndex)) << person->Name;
        }
        // At even odds, a hundred rounds make it practically certain that both sexes appear.
        person->RandomizeGenderAndName(0.5f, *names);
        sexes.insert(person->IsMale);
    }
    EXPECT_EQ(sexes.size(), 2u);
}

// Called without name lists, the method has to find them through the engine. With none there, the
// sex still changes but the four name fields stay as they were.
TEST(PersonNames, WithoutAnEngineOnlyTheSexIsRandomised) {
    const Ref<Person> person = makePerson("Old Name", true);
    const NameState unnamed = nameStateOf(*person);
    std::set<bool> sexes;
    for (int i = 0; i < draws / 10; ++i) {
        person->RandomizeGenderAndName();
        sexes.insert(person->IsMale);
        EXPECT_EQ(nameStateOf(*person), unnamed);
    }
    EXPECT_EQ(sexes.size(), 2u);
}

TEST(PersonNames, TheDesignersToolReadsNameListsThatHaveNotWokenAndNamesThePerson) {
    const Ref<Person> person = makePerson("Old Name", true);
    // No name lists exist at this point, so the call must leave the person without a generated
    // name.
    person->AutoAssignNameNonUnique();
    EXPECT_FALSE(person->HasGeneratedName);

    MountTestContent("PersonNames");
    // Created inactive, the lists have not read their files by waking. The tool must find them all
    // the same and have them read before it can draw a name.
    InstantiateInactive(Resources::Load("NameLists"));
    person->AutoAssignNameNonUnique();

    EXPECT_TRUE(person->HasGeneratedName);
    EXPECT_NE(person->Name, "Old Name");
}

} // namespace

} // namespace gatewake
