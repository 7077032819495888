/*
 * Checks the short messages shown when the player's cargo or credits change. The person rides in a
 * ship with a small hold, the tests move ore or credits through the engine, and the recorded texts
 * and credit changes are compared as whole lists, so a message too many fails as surely as a
 * missing one.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The player in a freighter whose hold takes 10 units of ore.
class EngineTradesTest : public EngineTestWorld {
protected:
    void SetUp() override {
        EngineTestWorld::SetUp();
        ore = GameObject::Create("Ore", root)->AddComponent<CargoClass>();
        ore->ClassName = "Iron Ore";
        ore->BasePrice = 20;
        const Ref<UnitClass> unitClass = GameObject::Create("Freighter", root)->AddComponent<UnitClass>();
        unitClass->IsPilottable = true;
        const Ref<GameObject> shipObject = GameObject::Create("Ship", root);
        ship = shipObject->AddComponent<Unit>();
        ship->SetUnitClass(unitClass.Get());
        cargoBay = shipObject->AddComponent<CargoBayComponent>();
        const Ref<UnitComponentHolder> holder = shipObject->AddComponent<UnitComponentHolder>();
        // The capacity is set before Init, so the holder is initialised with the limit that the
        // tests count on.
        holder->CargoCapacity = 10;
        holder->Init();
        person->SetCurrentUnit(ship.Get());
    }

    Ref<CargoClass> ore;
    Ref<Unit> ship;
    Ref<CargoBayComponent> cargoBay;
};

TEST_F(EngineTradesTest, ACargoNoticeNamesTheCountOnlyBeyondOneUnit) {
    const std::pair<int, std::string> cases[] = {
        {1, "Iron Ore Added"}, {-1, "Iron Ore Removed"}, {5, "5x Iron Ore Added"}, {-12, "12x Iron Ore Removed"}};
    // The sign picks Added or Removed and the size picks the prefix: -12 gives "12x" with Removed,
    // while 1 and -1 give no count.
    for (const auto& [quantity, text] : cases)
        engine->ShowPlayerCargoTfrMsg(*ore, quantity);
    engine->ShowPlayerCargoTfrMsg(*ore, 0);
    EXPECT_EQ(quickMsg().GetTexts(), (std::vector<std::string>{"Iron Ore Added", "Iron Ore Removed",
                                                               "5x Iron Ore Added", "12x Iron Ore Removed"}));
}

TEST_F(EngineTradesTest, ATransferAnnouncesAndReturnsWhatTheHoldReallyTook) {
    // The hold goes from 0 to 4. The next 8 would make 12, above the 10 it takes, so they are
    // refused as a whole, with a result of 0 and no message.
    EXPECT_EQ(engine->TransferToPlayerCargoWithMsg(*ore, 4, false), 4);
    // Refused: it does not fit.
    EXPECT_EQ(engine->TransferToPlayerCargoWithMsg(*ore, 8, false), 0);
    // Trimmed: only 4 are there.
    EXPECT_EQ(engine->TransferToPlayerCargoWithMsg(*ore, -6, false), -4);
    // The hold is empty again after the removal. The last argument lifts the limit, so all 12 go
    // into a hold for 10.
    EXPECT_EQ(engine->TransferToPlayerCargoWithMsg(*ore, 12, true), 12);
    EXPECT_EQ(cargoBay->GetCountOf(*ore), 12);
    EXPECT_EQ(quickMsg().GetTexts(),
              (std::vector<std::string>{"4x Iron Ore Added", "4x Iron Ore Removed", "12x Iron Ore Added"}));
}

TEST_F(EngineTradesTest, CreditsChangesAreAnnouncedInWholeCreditsAndNeverForZero) {
    engine->RaiseExchangedCreditsMessage(0);
    engine->AddCreditsToPlayerFactionWithMsg(0, FactionTransactionType::Gift, nullptr, nullptr, nullptr);
    engine->RaiseExchangedCreditsMessage(-99);
    EXPECT_EQ(quickMsg().CreditChanges, std::vector<int>{-99});

    // Without a local player there is nobody to tell, so the 500 is dropped and the list keeps its
    // single entry.
    engine->SetLocalPlayer(nullptr);
    engine->RaiseExchangedCreditsMessage(500);
    EXPECT_EQ(quickMsg().CreditChanges.size(), 1u);
}

TEST_F(EngineTradesTest, TractoringIntoAFullHoldSaysSo) {
    ship->GetComponents()->SetPilot(person.Get());
    const Ref<HeadlessHud> hud = GameObject::Create("Hud", root)->AddComponent<HeadlessHud>();
    engine->SetHud(hud);
    // Leaves room for one unit. Cargo put straight into the bay brings no message, so both texts
    // below come from the tractoring.
    cargoBay->AddToCargo(*ore, 9, false);

    // Of the 3 units 1 is taken, hence a notice without a count, followed by the one about the
    // full bay.
    engine->HandleCargoTractoredByUnit(nullptr, *ore, *ship, 3, 1);
    EXPECT_EQ(quickMsg().GetTexts(), (std::vector<std::string>{"Iron Ore Added", "Cargo Bay Full"}));
}

} // namespace
} // namespace gatewake
