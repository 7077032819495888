#include "support/TestSupport.h"

#include "game/worldgen/ShipNames.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <set>
#include <string>
#include <vector>

namespace gatewake {

namespace {

constexpr int draws = 200;

/// A list read on waking, as the engine's is, from this text.
Ref<ShipNames> makeNames(std::string text) {
    const Ref<GameObject> object = GameObject::Create("ShipNames");
    object->SetActive(false);
    const Ref<ShipNames> names = object->AddComponent<ShipNames>();
    names->NamesFile = Resources::Create<TextAsset>("ShipNames");
    names->NamesFile->Text = std::move(text);
    object->SetActive(true);
    return names;
}

/// The warnings written while `run` runs.
template <class Run>
std::vector<std::string> warningsOf(Run run) {
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&warnings](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    run();
    Log::SetSink(previous);
    return warnings;
}

std::set<std::string> drawNames(const ShipNames& names, ShipNameNeutraility neutrality, ShipNameUsage usage) {
    std::set<std::string> drawn;
    for (int i = 0; i < draws; ++i)
        if (const auto found = names.GetUniqueShipName(neutrality, usage))
            drawn.insert(found->name);
    return drawn;
}

} // namespace

TEST(ShipNames, ReadsThreeFieldLinesAndSkipsEveryOtherShapeWithAWarningThatShowsTheLine) {
    Ref<ShipNames> names;
    const std::vector<std::string> warnings = warningsOf(
        [&names] { names = makeNames("Iron Vow,1,2\r\nToo,Many,Fields,Here\nLark\n Sea Moth ,2,4\nDrifter,x, 4 \n"); });

    EXPECT_EQ(warnings, (std::vector<std::string>{"Skipping ship name: Too,Many,Fields,Here",
                                                  "Skipping ship name: Lark", "Skipping ship name: "}));
    ASSERT_EQ(names->GetCount(), 3);
    // The carriage return of a CR LF line is only white space round a number.
    EXPECT_EQ(names->GetShipName(0), "Iron Vow");
    EXPECT_EQ(names->GetShipName(1), " Sea Moth ");
    EXPECT_EQ(names->GetShipName(2), "Drifter");

    // Bad owners on civilian ships only; a flag field that is no number means neutral.
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Bad, ShipNameUsage::Any), std::set<std::string>{" Sea Moth "});
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Any, ShipNameUsage::MilitaryOnly),
              std::set<std::string>{"Iron Vow"});
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Neutral, ShipNameUsage::CivilianOnly),
              std::set<std::string>{"Drifter"});
}

TEST(ShipNames, HandsOutOnlyFreeMatchingNamesAndFailsWhenNoneIsLeft) {
    const Ref<ShipNames> names = makeNames("Alpha,1,1\nBravo,1,1\nCharlie,4,1\nNobody,0,7");
    const std::set<std::string> neutral{"Alpha", "Bravo"};
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Neutral, ShipNameUsage::Any), neutral);

    // Taking a name does not keep it; registering does, once however often it is asked.
    const auto found = names->GetUniqueShipName(ShipNameNeutraility::Neutral, ShipNameUsage::Any);
    ASSERT_TRUE(found);
    names->RegisterShipName(found->index);
    names->RegisterShipName(found->index);
    const std::string other = *neutral.begin() == found->name ? *neutral.rbegin() : *neutral.begin();
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Neutral, ShipNameUsage::Any), std::set<std::string>{other});

    const auto last = names->GetUniqueShipName(ShipNameNeutraility::Neutral, ShipNameUsage::Any);
    ASSERT_TRUE(last);
    names->RegisterShipName(last->index);
    EXPECT_FALSE(names->GetUniqueShipName(ShipNameNeutraility::Neutral, ShipNameUsage::Any));
    // A name with no flags is never handed out, whatever is asked for.
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Any, ShipNameUsage::Any), std::set<std::string>{"Charlie"});

    // Releasing twice, or an index outside the list, must not free a second name.
    names->DeregisterShipName(found->index);
    names->DeregisterShipName(found->index);
    for (const int index : {-1, 4, 99})
        names->DeregisterShipName(index);
    EXPECT_EQ(drawNames(*names, ShipNameNeutraility::Neutral, ShipNameUsage::Any), std::set<std::string>{found->name});
    names->RegisterShipName(found->index);
    names->RegisterShipName(names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any)->index);
    EXPECT_FALSE(names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any));
}

TEST(ShipNames, AListWithoutAFileStaysEmptyAndAReadStartsWithEveryNameFree) {
    const Ref<GameObject> object = GameObject::Create("ShipNames");
    const Ref<ShipNames> empty = object->AddComponent<ShipNames>();
    EXPECT_EQ(empty->GetCount(), 0);
    EXPECT_FALSE(empty->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any));

    const Ref<ShipNames> names = makeNames("Solo,1,1");
    names->RegisterShipName(0);
    EXPECT_FALSE(names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any));
    names->LoadNamesFromFile();
    EXPECT_EQ(names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any)->name, "Solo");
}

TEST(ShipNames, AnIndexFromASaveOutsideTheListRegistersNothingAndNamesNothing) {
    const Ref<ShipNames> names = makeNames("Solo,1,1\nDuo,1,1");
    for (const int index : {-1, 2, 1000}) {
        names->RegisterShipName(index);
        EXPECT_EQ(names->GetShipName(index), "") << index;
    }
    // Both names are still free: the bad indexes took no place in the count.
    names->RegisterShipName(0);
    EXPECT_EQ(names->GetUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any)->name, "Duo");
}

} // namespace gatewake
