/*
 * Checks two choices behind the menus without loading a menu world: which scenarios a list shows
 * and in what order, and how a battle's ships are grouped by class. The helpers put bare
 * components on new game objects, and the tests call BuildItems and GroupShips directly on them.
 */
#include "support/TestSupport.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/host/Preferences.h"
#include "platform/scene/GameObject.h"
#include "ui/menus/BattlesScreen.h"
#include "ui/menus/ScenarioItemListUI.h"
#include "ui/menus/ScenarioUI.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

// Fields not set here keep the component's defaults, so a test changes only those it is about.
Ref<ScenarioInfo> scenario(const std::string& title, int id, int year, int month, int day, bool tutorial = false) {
    const Ref<ScenarioInfo> made = GameObject::Create(title)->AddComponent<ScenarioInfo>();
    made->Title = title;
    made->UniqueId = id;
    made->DateYear = year;
    made->DateMonth = month;
    made->DateDay = day;
    made->IsTutorial = tutorial;
    return made;
}

// Items are read without a null check, so the null entry in VisibleScenarios must already have
// been dropped by BuildItems.
std::vector<std::string> titles(const std::vector<Ref<ScenarioInfo>>& scenarios) {
    std::vector<std::string> shown;
    shown.reserve(scenarios.size());
    for (const Ref<ScenarioInfo>& item : scenarios)
        shown.push_back(item->Title);
    return shown;
}

TEST(ScenarioList, ShowsTheChosenKindsTutorialsFirstThenByDateAndLeavesOutWhatItMayNotShow) {
    // A stored completion of Late would unlock the two scenarios that depend on it and change the
    // expected lists.
    Preferences::DeleteAll();
    const Ref<ScenarioInfo> late = scenario("Late", 9101, 2237, 1, 1);
    const Ref<ScenarioInfo> marchA = scenario("March A", 9102, 2236, 3, 5);
    const Ref<ScenarioInfo> marchB = scenario("March B", 9103, 2236, 3, 5);
    const Ref<ScenarioInfo> lesson = scenario("Lesson", 9104, 2240, 1, 1, true);
    const Ref<ScenarioInfo> hidden = scenario("Hidden", 9105, 2236, 1, 1);
    hidden->ShowInScenarioUI = false;
    // Locked behind Late, which nobody has completed: listed only when its definition allows it.
    const Ref<ScenarioInfo> lockedShown = scenario("Locked shown", 9106, 2236, 2, 1);
    lockedShown->Prereqs = {late};
    const Ref<ScenarioInfo> lockedHidden = scenario("Locked hidden", 9107, 2236, 2, 2);
    lockedHidden->Prereqs = {late};
    lockedHidden->ShowInListWhenLocked = false;

    // Only the choice of items is asked for: the list stays inactive, without rows.
    const Ref<GameObject> object = GameObject::Create("List");
    object->SetActive(false);
    const Ref<ScenarioItemListUI> list = object->AddComponent<ScenarioItemListUI>();
    list->VisibleScenarios = {late, nullptr, marchA, lesson, hidden, marchB, lockedShown, lockedHidden};
    struct Case {
        bool tutorials;
        bool missions;
        std::vector<std::string> expected;
    };
    // With both kinds on, Lesson leads although its 2240 is the latest date; then come 2236-2-1,
    // the two of 2236-3-5 in the order given, and 2237-1-1.
    for (const Case& c :
         {Case{false, true, {"Locked shown", "March A", "March B", "Late"}}, Case{true, false, {"Lesson"}},
          Case{true, true, {"Lesson", "Locked shown", "March A", "March B", "Late"}}}) {
        list->ShowTutorials = c.tutorials;
        list->ShowMissions = c.missions;
        EXPECT_EQ(titles(list->BuildItems()), c.expected) << c.tutorials << c.missions;
    }
    // Month and day are written without leading zeros.
    EXPECT_EQ(ScenarioUI::GetStarDateText(*marchA), "2236-3-5");
}

Ref<UnitClass> shipClass(const std::string& name, int id, int baseCost) {
    const Ref<UnitClass> made = GameObject::Create(name)->AddComponent<UnitClass>();
    made->UniqueID = id;
    made->BaseCost = baseCost;
    return made;
}

TEST(BattleSides, ShowEachClassOnceCheapestFirstWithHowManyFly) {
    const Ref<UnitClass> frigate = shipClass("Frigate", 1, 50000);
    const Ref<UnitClass> fighter = shipClass("Fighter", 2, 10000);
    // Scout costs the same as Fighter but has the higher id and the later name, so breaking ties
    // by either would put it second and fail.
    const Ref<UnitClass> scout = shipClass("Scout", 3, 10000);
    // Of the seven entries the null one is not counted, which leaves three scouts, one fighter and
    // two frigates. The frigate comes first here and must end last by its cost.
    const std::vector<BattlesScreen::ShipGroup> groups =
        BattlesScreen::GroupShips({frigate, scout, fighter, nullptr, scout, frigate, scout});
    ASSERT_EQ(groups.size(), 3u);
    // Equal costs keep the order in which the classes first appear.
    EXPECT_EQ(groups[0].Class, scout);
    EXPECT_EQ(groups[0].Count, 3);
    EXPECT_EQ(groups[1].Class, fighter);
    EXPECT_EQ(groups[1].Count, 1);
    EXPECT_EQ(groups[2].Class, frigate);
    EXPECT_EQ(groups[2].Count, 2);
}

} // namespace
} // namespace gatewake
