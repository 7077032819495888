#include "game/factions/FactionModelWorld.h"

#include "game/engine/interface/CargoPickerScreen.h"
#include "game/engine/interface/ScenePickerScreen.h"
#include "game/engine/interface/SectorIntelReportScreen.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAICargoBuySellCheck.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/MercenaryHireDurationSetting.h"
#include "game/factions/ai/MercenarySettings.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsMessageSubstitutions.h"
#include "game/scripting/dynamic/DynamicCommsProfileFinder.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "game/scripting/dynamic/DynamicCommsWelcomeMessageCalculator.h"
#include "game/scripting/dynamic/cargo/CargoTradeOption.h"
#include "game/scripting/dynamic/intel/IntelOptionsController.h"
#include "game/scripting/dynamic/mercenaries/MercenaryOptionsController.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/player/GamePlayer.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Scalar.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {
namespace {

/// Drives stages in the order the comms screen does: a stage becomes current, is shown, then its replies are read once.
/// Replies of every group are listed together; the test picks them by text.
class CommsScreenStandIn : public Object, public ICommsController {
public:
    // A null stage is how a conversation ends: it clears the replies and counts as a dismissal,
    // without touching the count of stages shown.
    void ChangeStage(CommsPtr<ICommsStage> newStage) override {
        if (!newStage) {
            stage = nullptr;
            options.clear();
            ++dismissals;
            return;
        }
        // The count covers one conversation. It restarts when there was no stage or the new stage
        // belongs to another handler, so the first stage after a dismissal is number 1 and a
        // follow-up from the same handler is number 2.
        if (!stage || stage->GetHandler() != newStage->GetHandler())
            stagesShown = 0;
        ++stagesShown;
        // The stage becomes current before it is shown, so code running inside Show that asks this
        // controller for its stage or handler gets the new one.
        stage = newStage;
        stage->SetVisible(true);
        stage->Show(*this);
        // Read after Show, so replies that a stage prepares while being shown are included. The
        // list then stays fixed until the next change of stage.
        options = stage->GetOptions();
    }
    void Dismiss() override { ChangeStage(nullptr); }
    CommsPtr<ICommsStage> GetCommsStage() const override { return stage; }
    // No filter is ever reported, and setting one has no effect, so a grouped reply can be picked
    // without opening its group first.
    CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return nullptr; }
    void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup>) override {}
    Ref<ICommsHandler> GetCommsHandler() const override { return stage ? stage->GetHandler() : nullptr; }
    int GetNumStagesShownFromCommsHandler() const override { return stagesShown; }
    void RefreshStageOptions() override {}
    void GoToHandlerDefaultStage() override {
        // With no stage there is no handler either, and the call ends as a dismissal.
        const Ref<ICommsHandler> handler = GetCommsHandler();
        ChangeStage(handler ? handler->GetStage() : nullptr);
    }

    // Returns an empty string both for a closed conversation and for a stage that has no message,
    // so a test that must tell them apart looks at the stage itself.
    std::string message() const { return stage && stage->GetMessage() ? stage->GetMessage()->GetMessageText() : ""; }

    /// "Group/Reply" for grouped replies, in list order.
    std::vector<std::string> replies() const {
        std::vector<std::string> texts;
        for (const CommsPtr<ICommsStageOption>& option : options) {
            const CommsPtr<ICommsStageOptionGroup> group = option->GetOptionGroup();
            // A reply without a group gets no prefix: "Nevermind" stays as it is, while "Sell
            // Cargo" in the group "Cargo..." reads "Cargo.../Sell Cargo".
            texts.push_back((group ? group->GetDisplayText() + "/" : std::string()) + option->GetOptionText());
        }
        return texts;
    }

    // Matches the bare reply text, without the group prefix that replies() adds, and takes the
    // first match. A missing reply fails the test without stopping it and yields null.
    CommsPtr<ICommsStageOption> reply(const std::string& text) const {
        for (const CommsPtr<ICommsStageOption>& option : options)
            if (option->GetOptionText() == text)
                return option;
        ADD_FAILURE() << "no reply " << text;
        return nullptr;
    }

    /// Held through the call, as the comms screen holds a reply and its stage.
    void select(const std::string& text) {
        // Selecting usually changes the stage, which replaces both the option list and the current
        // stage. Without these two references the objects could be destroyed while their own code
        // is still running. An unknown reply has already been reported, so nothing is selected.
        const CommsPtr<ICommsStageOption> option = reply(text);
        const CommsPtr<ICommsStage> holding = stage;
        if (option)
            option->Select(*this);
    }

    // Null while no conversation is open.
    CommsPtr<ICommsStage> stage;
    std::vector<CommsPtr<ICommsStageOption>> options;
    // Stages shown in a row from the current handler, the present one included.
    int stagesShown = 0;
    int dismissals = 0;
};

/// The cargo picker as the player answers it: it keeps what it was opened with until the test picks.
class CargoPickerStandIn : public HeadlessScreen<CargoPickerScreen> {
public:
    std::vector<std::shared_ptr<CargoPickerItem>> Items;
    // Set by Open and emptied by ClearFinished. While it is empty, finish does nothing.
    CargoPickerFinishedHandler Callback;
    std::string Title;
    int Backs = 0;

    void Open(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
              const std::string& title, bool) override {
        Items = std::move(items);
        Callback = std::move(callback);
        Title = title;
    }
    void ClearFinished() override { Callback = nullptr; }
    void NavigateBack() override { ++Backs; }

    void finish(const CargoPickerResult* result) {
        // Works on a copy, because the handler may call ClearFinished and so empty the member
        // while the call is still in progress.
        if (const CargoPickerFinishedHandler callback = Callback)
            callback(*this, result);
    }
};

/// The sector picker, which keeps the sectors it was opened with.
class ScenePickerStandIn : public HeadlessScreen<ScenePickerScreen> {
public:
    std::vector<Ref<Sector>> Sectors;

    void Open(bool, bool, const std::vector<Ref<Sector>>& scenes, const std::vector<Ref<Sector>>&, const std::string&,
              ScenePickedHandler) override {
        Sectors = scenes;
    }
    void ClearScenePicked() override {}
    void NavigateBack() override {}
};

/// The list of what bought intelligence revealed.
class IntelReportStandIn : public HeadlessScreen<SectorIntelReportScreen> {
public:
    std::vector<Ref<Unit>> Units;

    void SetUnits(std::vector<Ref<Unit>> units) override { Units = std::move(units); }
};

/// The player in a ship with a hold, and a trading faction whose pilot flies a loaded freighter beside it, under the
/// game's own comms texts and hire lengths.
class DynamicComms : public FactionModelWorld {
protected:
    // The base set-up comes first, since the settings, engine and user interface changed below
    // belong to the world it prepares.
    void SetUp() override {
        FactionModelWorld::SetUp();
        const Ref<GameSettings> content = Resources::Load<GameSettings>("Prefabs/WorldData/Settings/GameSettings");
        // Just the comms texts and the mercenary settings come from the game's content. The
        // expected replies, hire lengths and picker title in the tests therefore depend on that
        // content.
        settings().dynamicCommsSettings = content->dynamicCommsSettings;
        settings().mercenarySettings = content->mercenarySettings;
        engine->dynamicCommsWelcomeMessageCalculator =
            engine->GetGameObject().AddComponent<DynamicCommsWelcomeMessageCalculator>();
        // The maker is keyed by the real screen's type and runs when that screen is asked for. The
        // member stays null until then, which lets a test assert that the screen was really
        // opened.
        ui->GetHeadlessNavigator()->Makers[typeid(CargoPickerScreen)] = [this] {
            picker = GameObject::Create("CargoPicker")->AddComponent<CargoPickerStandIn>();
            return Ref<Object>(picker);
        };
        ui->GetHeadlessNavigator()->Makers[typeid(ScenePickerScreen)] = [this] {
            scenePicker = GameObject::Create("ScenePicker")->AddComponent<ScenePickerStandIn>();
            return Ref<Object>(scenePicker);
        };
        ui->GetHeadlessNavigator()->Makers[typeid(SectorIntelReportScreen)] = [this] {
            report = GameObject::Create("IntelReport")->AddComponent<IntelReportStandIn>();
            return Ref<Object>(report);
        };
        food = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food");
        ore = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Ore");

        // The sector has to exist before the pilots, who are placed in it. Both ships share it,
        // and the mercenaries join it later.
        sector = addSector("Haven", 0);
        player = makeFaction("Player");
        // Tests compare balances with this figure and with the traders' 100000, so changing either
        // means changing their expectations.
        player->SetCredits(50000);
        playerPilot = addPilot(*player, *sector, "Ada Quill");
        engine->SetLocalPlayer(playerPilot->GetGameObject().AddComponent<GamePlayer>());
        addHold(*playerPilot->GetCurrentUnit(), 100);
        // The player carries just ore and the trader just food. The first class on offer is
        // therefore ore when the player sells and food when the player buys, which pick() relies
        // on.
        playerBay()->AddToCargo(*ore, 10, false);

        traders = makeFaction("Traders");
        traders->factionType = FactionType::Trader;
        traders->SetCredits(100000);
        // The AI sits on an object under the faction's own and is initialised before the faction
        // gets its pilot.
        tradersAI = GameObject::Create("AI", traders->GetGameObject())->AddComponent<FactionAIBase>();
        tradersAI->Init();
        trader = addPilot(*traders, *sector, "Rook");
        addHold(*trader->GetCurrentUnit(), 100);
        traderBay()->AddToCargo(*food, 20, false);
    }

    /// The pilots' ships come with a holder already set up: the hold joins it as the holder's own set-up would.
    static void addHold(Unit& ship, int capacity) {
        // Holder and hold must point at each other: the helpers below reach the hold through the
        // holder, and the hold knows its ship's components through the link back. The capacity is
        // kept on the holder, not on the hold.
        const Ref<CargoBayComponent> bay = ship.GetGameObject().AddComponent<CargoBayComponent>();
        const Ref<UnitComponentHolder> holder = ship.GetComponents();
        holder->CargoCapacity = static_cast<float>(capacity);
        holder->cargoBayComponent = bay;
        bay->UnitComponents = holder;
    }

    Ref<CargoBayComponent> playerBay() const {
        return playerPilot->GetCurrentUnit()->GetComponents()->cargoBayComponent;
    }
    Ref<CargoBayComponent> traderBay() const { return trader->GetCurrentUnit()->GetComponents()->cargoBayComponent; }

    /// Hails the pilot as the HUD does.
    void hail(Person& pilot) {
        // A fatal assertion leaves just this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop too.
        Ref<ICommsHandler> handler;
        ASSERT_TRUE(CommsHelper::TryGetCommsHandlerFromPilot(&pilot, handler));
        screen.ChangeStage(handler->GetStage());
    }

    /// Picks a quantity of the first class in the cargo picker that the reply opens.
    void pick(const std::string& reply, int quantity) {
        // The reply asks for the picker, and one frame is run before the test looks for it.
        screen.select(reply);
        RunFrames(1);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->Title, "Select Cargo...");
        ASSERT_FALSE(picker->Items.empty());
        // The result lives on this stack frame and is passed by address, so it is valid just for
        // the duration of the callback.
        const CargoPickerResult result{picker->Items.front()->CargoClass, quantity};
        picker->finish(&result);
    }

    // The front of the list is read as the newest entry, so this belongs right after the deal
    // being checked. The faction must have at least one transaction, since an empty list has no
    // front.
    static const FactionTransaction& latest(const Faction& faction) { return faction.GetRecentTransactions().front(); }

    /// A free mercenary faction with one pilot in an idle group of its own, in the player's sector.
    struct Mercenaries {
        // The hire test unpacks these fields by position, so their order is part of how the struct
        // is used.
        Ref<Faction> faction;
        Ref<FactionAIBase> ai;
        Ref<Person> pilot;
        Ref<AIGroup> group;
    };
    Mercenaries addMercenaries() {
        // Starts with 1000 credits and no objectives for its group, so a hire shows up both as a
        // higher balance and as a first objective.
        const Ref<Faction> guns = makeFaction("Guns");
        guns->factionType = FactionType::Mercenary;
        guns->SetCredits(1000);
        const Ref<FactionAIBase> gunsAI =
            GameObject::Create("AI", guns->GetGameObject())->AddComponent<FactionAIBase>();
        gunsAI->Init();
        // The type is set in two places: on the faction itself and in the type info handed to its
        // AI.
        const Ref<FactionTypeInfo> mercenaries = GameObject::Create("Type")->AddComponent<FactionTypeInfo>();
        mercenaries->factionType = FactionType::Mercenary;
        gunsAI->SetFactionTypeInfo(mercenaries.Get());
        const Ref<Person> gun = addPilot(*guns, *sector, "Vex");
        const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
        // The group gets its engine, faction and sector before the pilot's controller joins it.
        group->SetEngine(engine.Get());
        group->SetFaction(guns.Get());
        group->SetSector(sector.Get());
        // The controller needs its person, the components of the ship being flown and its group,
        // and the person needs the link back to the controller.
        const Ref<AIUnitController> brain = gun->GetGameObject().AddComponent<AIUnitController>();
        brain->SetPerson(gun.Get());
        brain->SetPilottedUnitComponents(gun->GetCurrentUnit()->GetComponents().Get());
        brain->SetAIGroup(group.Get());
        gun->unitController = brain;
        return {guns, gunsAI, gun, group};
    }

    // Each test gets a fresh fixture, so no conversation, count or opened screen carries over from
    // one test to the next.
    CommsScreenStandIn screen;
    Ref<CargoPickerStandIn> picker;
    Ref<IntelReportStandIn> report;
    Ref<ScenePickerStandIn> scenePicker;
    Ref<CargoClass> food;
    Ref<CargoClass> ore;
    Ref<Sector> sector;
    Ref<Faction> player;
    Ref<Person> playerPilot;
    Ref<Faction> traders;
    Ref<FactionAIBase> tradersAI;
    Ref<Person> trader;
};

TEST_F(DynamicComms, ProfilesScoreTheirNeutralityAndOpinionAndTheEarliestWinsATie) {
    using Opinion = DynamicCommsProfileOpinion;
    // Builds a profile that differs from the others just in the two values being scored.
    const auto profile = [](Neutrality neutrality, Opinion opinion) {
        const Ref<DynamicCommsProfile> made = GameObject::Create("Profile")->AddComponent<DynamicCommsProfile>();
        made->neutrality = neutrality;
        made->Opinion = opinion;
        return made;
    };
    // The cases below refer to these by index. The second and third differ only in neutrality, so
    // by the scores noted below a matching neutrality adds 15: 40 against 25 in one case, 25
    // against 10 in the other.
    const std::vector<Ref<DynamicCommsProfile>> profiles = {profile(Neutrality::Hostile, Opinion::Unfriendly),
                                                            profile(Neutrality::Neutral, Opinion::Neutral),
                                                            profile(Neutrality::Hostile, Opinion::Neutral)};
    // Neutrality and opinion are both set from the traders' side towards the player, the direction
    // in which the profile is chosen.
    traders->SetNeutralityWith(*player, Neutrality::Hostile);
    struct Case {
        float opinion;
        int chosen;
    };
    // -0.2 scores 20, 25, 40; -0.9 and the band's edge -0.5 score 40, 10, 25.
    for (const Case& c : {Case{-0.2f, 2}, Case{-0.9f, 0}, Case{-0.5f, 0}}) {
        // An opinion of -0.2 falls in the neutral band, so the hostile and neutral profile wins.
        // At -0.5 the unfriendly one already wins, so the edge belongs to the unfriendly band.
        traders->GetOrCreateAttitude(*player)->SetOpinion(c.opinion);
        EXPECT_EQ(DynamicCommsProfileFinder::GetProfile(*player, *traders, profiles), profiles[c.chosen])
            << "opinion " << c.opinion;
    }
    traders->GetOrCreateAttitude(*player)->SetOpinion(0.5f);
    EXPECT_EQ(DynamicCommsProfileFinder::GetDynamicCommsOpinion(*player, *traders), Opinion::Friendly);
    // Two profiles alike: the first.
    const std::vector<Ref<DynamicCommsProfile>> twins = {profile(Neutrality::Allied, Opinion::Neutral),
                                                         profile(Neutrality::Allied, Opinion::Neutral)};
    // Neither twin matches the friendly opinion asked for, so a profile can win without a full
    // match. Equal scores leave the earlier one in place.
    EXPECT_EQ(DynamicCommsProfileFinder::GetBestProfile(twins, Neutrality::Allied, Opinion::Friendly), twins[0]);
    // With no profiles to choose from the result is null, not some default.
    EXPECT_FALSE(DynamicCommsProfileFinder::GetBestProfile({}, Neutrality::Allied, Opinion::Friendly));
}

TEST_F(DynamicComms, WelcomeTokensSpeakAsOneShipOnlyForAFactionOfLoneShips) {
    // The token appears twice to show that every occurrence is replaced, and once in lower case to
    // show that matching respects case and leaves an unknown token as it stands.
    const std::string text = "#WeOrI# see you, #PlayerName#. #WeOrI# will wait. #weori#";
    EXPECT_EQ(DynamicCommsMessageSubstitutions::Substitute(text, playerPilot.Get(), *traders),
              "We see you, Ada Quill. We will wait. #weori#");
    // A faction without settings and one with untouched settings both speak as "We". It takes the
    // single-ship preference to get "I".
    traders->AISettings = traders->GetGameObject().AddComponent<FactionAISettings>();
    EXPECT_EQ(DynamicCommsMessageSubstitutions::Substitute(text, playerPilot.Get(), *traders),
              "We see you, Ada Quill. We will wait. #weori#");
    traders->AISettings->PreferSingleShip = true;
    EXPECT_EQ(DynamicCommsMessageSubstitutions::Substitute(text, playerPilot.Get(), *traders),
              "I see you, Ada Quill. I will wait. #weori#");
}

TEST_F(DynamicComms, AHailedTraderWelcomesThePlayerAndOffersItsTopicsInOrder) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    // Compares the whole list, so an extra reply, a missing one or a changed order fails. The
    // ungrouped reply comes first.
    EXPECT_THAT(screen.replies(), testing::ElementsAre("Nevermind", "Diplomacy.../Prepare to die! [Declare War]",
                                                       "Cargo.../Sell Cargo", "Cargo.../Buy Cargo"));
    const std::string welcome = screen.message();
    EXPECT_FALSE(welcome.empty());
    // A leftover '#' would mean that a token in the chosen welcome was not substituted.
    EXPECT_EQ(welcome.find('#'), std::string::npos) << welcome;

    screen.select("Nevermind");
    EXPECT_FALSE(screen.stage);
    EXPECT_EQ(screen.dismissals, 1);
}

TEST_F(DynamicComms, WithoutWelcomeTextsTheFirstStageIsSilentButStillOffersItsReplies) {
    const Ref<DynamicCommsSettings> empty = GameObject::Create("Empty")->AddComponent<DynamicCommsSettings>();
    // Replaces the game's texts loaded during set-up with settings that hold no profiles at all.
    settings().dynamicCommsSettings = empty;
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_EQ(screen.message(), "");
    // The same four replies as under the full settings: the offers do not depend on the welcome
    // text.
    EXPECT_EQ(screen.replies().size(), 4u);

    // A profile that fits but holds no text.
    empty->WelcomeMessageProfiles.push_back(GameObject::Create("Mute")->AddComponent<DynamicCommsProfile>());
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_EQ(screen.message(), "");
    EXPECT_EQ(screen.replies().front(), "Nevermind");
}

TEST_F(DynamicComms, SellingCargoMovesTheCargoAndTheCreditsBothWaysToTheCredit) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    const CommsPtr<CargoTradeOption> sell = screen.reply("Sell Cargo").As<CargoTradeOption>();
    ASSERT_TRUE(sell);
    ASSERT_EQ(sell->CargoItems.size(), 1u);
    // The price is read from the offer instead of being written down, so the test keeps working
    // when the economy's prices change. The amounts below are multiples of it.
    const int price = sell->CargoItems.front().Price;
    EXPECT_EQ(sell->CargoItems.front().cargoClass, ore);
    EXPECT_EQ(sell->CargoItems.front().Quantity, 10);

    ASSERT_NO_FATAL_FAILURE(pick("Sell Cargo", 4));
    // The message states both the unit price and the total. At a unit price of 30, for example,
    // four units would be announced as 120 in total.
    EXPECT_EQ(screen.message(), "I'll buy from you 4x " + ore->ClassName + " for " +
                                    TextFormattingHelper::FormatCredits(price, false) + " credits each (Total " +
                                    TextFormattingHelper::FormatCredits(std::int64_t{4} * price, false) + ")");
    EXPECT_THAT(screen.replies(), testing::ElementsAre("Nevermind", "Ok"));
    screen.select("Ok");

    // The player started with 10 ore, so 6 remain. The trader had none and now holds exactly the 4
    // sold.
    EXPECT_EQ(playerBay()->GetCountOf(*ore), 6);
    EXPECT_EQ(traderBay()->GetCountOf(*ore), 4);
    EXPECT_EQ(player->GetCredits(), 50000 + 4 * price);
    EXPECT_EQ(traders->GetCredits(), 100000 - 4 * price);
    // Each faction books the trade from its own side: the same amount is positive for the seller
    // and negative for the buyer.
    EXPECT_EQ(latest(*player).Value, 4 * price);
    EXPECT_EQ(latest(*player).TransactionType, FactionTransactionType::Trade);
    EXPECT_EQ(latest(*traders).Value, -4 * price);
    EXPECT_EQ(latest(*traders).TransactionType, FactionTransactionType::Trade);
    // Back on the first stage, now with a repeat welcome.
    EXPECT_EQ(screen.replies().front(), "Nevermind");
    // The picker, confirmation and first stage come from one handler, so the count went on instead
    // of starting over.
    EXPECT_GT(screen.stagesShown, 1);
}

TEST_F(DynamicComms, BuyingCargoChargesThePriceShownAndEvenAJustFullHoldTakesAllOfIt) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    const CommsPtr<CargoTradeOption> buy = screen.reply("Buy Cargo").As<CargoTradeOption>();
    ASSERT_TRUE(buy);
    const int price = buy->CargoItems.front().Price;
    ASSERT_NO_FATAL_FAILURE(pick("Buy Cargo", 5));
    // The confirmation carries the total for all five units, so its text must be built from the
    // same price as the offer.
    EXPECT_EQ(screen.replies().back(), CommsHelper::FormatMessageWithCreditsCost("Ok", 5 * price));
    // The hold fills up between the offer and the confirmation.
    playerBay()->AddToCargo(*ore, 1000, true);
    // The stage was made before the hold filled up, and its text is still the key for finding the
    // reply.
    screen.select(CommsHelper::FormatMessageWithCreditsCost("Ok", 5 * price));

    // All five arrive despite the full hold, and the trader's 20 drop to 15. The sums below charge
    // for five as well, so cargo and payment agree.
    EXPECT_EQ(playerBay()->GetCountOf(*food), 5);
    EXPECT_EQ(traderBay()->GetCountOf(*food), 15);
    EXPECT_EQ(player->GetCredits(), 50000 - 5 * price);
    EXPECT_EQ(traders->GetCredits(), 100000 + 5 * price);
}

TEST_F(DynamicComms, APoorTraderBuysOnlyWhatItCanPayFor) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    // The first hail is there just to learn the price, which the trader's new balance is built
    // from.
    const int price = screen.reply("Sell Cargo").As<CargoTradeOption>()->CargoItems.front().Price;
    // Leaves three and a half prices: at 20 credits a unit that is 70, enough for three with 10
    // left over. The player has 10 ore, so money is the limit here and not stock.
    traders->SetCredits(3 * price + price / 2);
    // The offer is worked out when the stage is shown, so the new balance counts only after
    // another hail.
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_EQ(screen.reply("Sell Cargo").As<CargoTradeOption>()->CargoItems.front().Quantity, 3);
}

TEST_F(DynamicComms, EquipmentSellsAtItsMarkUpAndAFreeClassIsNeverOffered) {
    const Ref<CargoClass> missiles = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/MissileAmmoS");
    // A class that counts as traded but has no volume, which gives it a price of zero.
    const Ref<CargoClass> free = GameObject::Create("Free")->AddComponent<CargoClass>();
    free->ClassName = "Free Samples";
    free->IsTraded = true;
    free->Volume = 0;
    playerBay()->AddToCargo(*missiles, 5, false);
    playerBay()->AddToCargo(*free, 10, false);
    traderBay()->AddToCargo(*missiles, 5, false);
    const Unit& traderShip = *trader->GetCurrentUnit();
    const std::optional<FactionAICargoBuySellCheck::Offer> freeOffer =
        FactionAICargoBuySellCheck::FactionWillBuyItem(*tradersAI, traderShip, *free, player.Get());
    // The faction's own check does accept the free class, at a price of 0. Its absence from the
    // reply is therefore the comms option's doing.
    ASSERT_TRUE(freeOffer);
    ASSERT_EQ(freeOffer->Price, 0);

    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    // Returns -1 for a class that is not listed, which cannot be confused with one listed at 0.
    const auto priceIn = [&](const std::string& reply, const CargoClass& cargoClass) {
        for (const CommsTradeCargoItem& item : screen.reply(reply).As<CargoTradeOption>()->CargoItems)
            if (item.cargoClass == &cargoClass)
                return item.Price;
        return -1;
    };
    // These prices are from the faction's point of view: what it pays when it buys is what the
    // player gets under "Sell Cargo".
    const int buying =
        FactionAICargoBuySellCheck::FactionWillBuyItem(*tradersAI, traderShip, *missiles, player.Get())->Price;
    const int selling =
        FactionAICargoBuySellCheck::FactionWillSellItem(*tradersAI, traderShip, *missiles, player.Get())->Price;
    // The factor applies just to equipment the player sells, and the result is rounded up: a price
    // of 26 gives 46.8 and so 47. Equipment bought from the trader keeps the plain selling price.
    EXPECT_EQ(priceIn("Sell Cargo", *missiles), CeilToInt(buying * 1.8));
    EXPECT_EQ(priceIn("Buy Cargo", *missiles), selling);
    EXPECT_EQ(priceIn("Sell Cargo", *free), -1);
}

TEST_F(DynamicComms, AHostileFactionSellsATruceOnlyToAPlayerWhoCanPay) {
    // Set on both sides, so that each faction holds the other as hostile before the hail.
    traders->SetNeutralityWith(*player, Neutrality::Hostile);
    player->SetNeutralityWith(*traders, Neutrality::Hostile);
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_THAT(screen.replies(), testing::Contains("Diplomacy.../Truce"));
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Diplomacy.../Prepare to die! [Declare War]")));
    screen.select("Truce");
    const std::string confirm = screen.replies().back();
    // The confirmation is the last reply. If the stage offered no price, the last reply would be
    // the refusal, and the message is printed to show why.
    ASSERT_NE(confirm, "Nevermind") << screen.message();
    // "[Pay " is five characters long, so the price starts at open + 5. In "Ok [Pay 1,500
    // credits]" open is 3 and " credits]" starts at 13, which leaves 13 - 3 - 5 = 5 characters:
    // "1,500".
    const std::size_t open = confirm.find("[Pay ");
    const std::string price = confirm.substr(open + 5, confirm.find(" credits]") - open - 5);
    EXPECT_NE(screen.message().find("sum of " + price + " credits."), std::string::npos) << screen.message();

    // The stage is already open when the money goes, so the balance has to be checked at the
    // moment of payment. A refusal shows a message box and leaves the hostility as it was.
    player->SetCredits(0);
    screen.select(confirm);
    ASSERT_EQ(ui->MessageBoxes.size(), 1u);
    EXPECT_EQ(ui->MessageBoxes.front().Message, "Insufficient Credits");
    EXPECT_TRUE(traders->IsHostileTo(player.Get()));

    player->SetCredits(10000000);
    // The refusal left the stage and its replies in place, so the same confirmation can be picked
    // again.
    screen.select(confirm);
    EXPECT_FALSE(traders->IsHostileTo(player.Get()));
    EXPECT_EQ(latest(*player).TransactionType, FactionTransactionType::Tribute);
    // A payment is booked as a negative value. It is negated and formatted so that it matches the
    // price text, separators included.
    EXPECT_EQ(TextFormattingHelper::FormatCredits(-latest(*player).Value, false), price);
    EXPECT_EQ(screen.replies().front(), "Nevermind");
}

TEST_F(DynamicComms, ABountyOfACreditOrMoreIsPaidOffToTheFactionThatPlacedIt) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Diplomacy.../Pay off Bounty")));
    // A single credit is enough for the reply to appear, once another hail has rebuilt the list.
    ASSERT_TRUE(BountyHelper::AddBounty(*traders, *playerPilot, 1));
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_THAT(screen.replies(), testing::Contains("Diplomacy.../Pay off Bounty"));

    // Raised after the hail, to 1 + 1499 = 1500. The confirmation asks for the full 1500, so the
    // sum is taken when the reply is picked and not when it was listed.
    BountyHelper::AddBounty(*traders, *playerPilot, 1499);
    // Read after both bounties are placed, so that just the payment separates it from the later
    // balance.
    const std::int64_t tradersBefore = traders->GetCredits();
    screen.select("Pay off Bounty");
    EXPECT_EQ(screen.message(), "You want to pay us to remove your bounty?");
    const std::string confirm = CommsHelper::FormatMessageWithCreditsCost("Ok", 1500);
    EXPECT_THAT(screen.replies(), testing::ElementsAre("Nevermind", confirm));
    // One credit short of the price, which must be refused with the bounty intact.
    player->SetCredits(1499);
    screen.select(confirm);
    ASSERT_EQ(ui->MessageBoxes.size(), 1u);
    EXPECT_EQ(ui->MessageBoxes.front().Message, "Insufficient Credits");
    EXPECT_EQ(BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*playerPilot, *traders), 1500);

    player->SetCredits(50000);
    screen.select(confirm);
    EXPECT_EQ(BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*playerPilot, *traders), 0);
    EXPECT_EQ(player->GetCredits(), 50000 - 1500);
    EXPECT_EQ(traders->GetCredits(), tradersBefore + 1500);
    EXPECT_EQ(latest(*player).TransactionType, FactionTransactionType::Bounty);
    // Paying leads to a stage whose replies are built anew, and with a total of 0 the offer is
    // gone.
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Diplomacy.../Pay off Bounty")));
}

TEST_F(DynamicComms, DeclaringWarTurnsTheFactionHostileAndClosesTheComms) {
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    screen.select("Prepare to die! [Declare War]");
    EXPECT_TRUE(traders->IsHostileTo(player.Get()));
    // A null stage shows that the conversation was ended and not merely moved on.
    EXPECT_FALSE(screen.stage);
}

TEST_F(DynamicComms, IntelOnASectorIsPaidToTheSellerAndRevealsItsUnits) {
    const Ref<Sector> far = addSector("Far", 16000);
    const Ref<Unit> station = addStation(*far, traders.Get());
    // Both factions need a discovery record before GetDiscovery is used. The sector and station
    // are entered for the traders alone, so they have something to sell that the player lacks.
    traders->FindOrCreateDiscoveryIfNull();
    player->FindOrCreateDiscoveryIfNull();
    traders->GetDiscovery()->DiscoverSector(*far);
    traders->GetDiscovery()->DiscoverUnit(station.Get(), true);
    ASSERT_NO_FATAL_FAILURE(hail(*trader));
    EXPECT_THAT(screen.replies(), testing::Contains("Intel.../Buy sector intel"));

    // Stands in for the choice that the sector picker would pass on. The sector and handler must
    // be set before ChangeStage, which shows the stage at once and reads its message and replies.
    auto stage = std::make_shared<BuySectorIntelConfirmStage>();
    stage->sector = far;
    // The handler is taken from the open conversation, so this works just after a hail.
    stage->SetDynamicCommsHandler(screen.GetCommsHandler().As<DynamicCommsHandler>());
    screen.ChangeStage(stage);
    EXPECT_EQ(screen.message(), "You want intel on the Far sector?");
    const std::string confirm = screen.replies().back();
    screen.select(confirm);
    // The discovery is made as soon as the reply is picked, while the report is looked for one
    // frame later.
    EXPECT_TRUE(player->GetDiscovery()->IsUnitDiscovered(*station));
    RunFrames(1);
    ASSERT_TRUE(report);
    EXPECT_THAT(report->Units, testing::ElementsAre(station));
    // The player started with 50000, so the difference is what was really charged. The text on the
    // confirmation and the seller's transaction are then checked against it.
    const std::int64_t cost = 50000 - player->GetCredits();
    EXPECT_GT(cost, 0);
    EXPECT_EQ(confirm, CommsHelper::FormatMessageWithCreditsCost("Ok", static_cast<int>(cost)));
    EXPECT_EQ(latest(*traders).Value, cost);
    EXPECT_EQ(latest(*traders).TransactionType, FactionTransactionType::MiscPurchase);
}

TEST_F(DynamicComms, SectorsOnSaleListNearestThePilotFirstOrAsDiscoveredForALeaderInNoSector) {
    const Ref<Sector> mid = addSector("Mid", 16000);
    const Ref<Sector> far = addSector("Far", 32000);
    // The gates form a chain from the pilot's sector through Mid to Far, so Mid is one jump away
    // and Far two.
    Join(*sector, *mid);
    Join(*mid, *far);
    traders->FindOrCreateDiscoveryIfNull();
    player->FindOrCreateDiscoveryIfNull();
    // No gate leads to the lone sector.
    const Ref<Sector> lone = addSector("Lone", 48000);
    // Discovered in an order that differs from nearest first, so the two expected lists cannot be
    // mistaken for each other.
    for (const Ref<Sector>& known : {lone, far, mid}) {
        traders->GetDiscovery()->DiscoverSector(*known);
        traders->GetDiscovery()->DiscoverUnit(addStation(*known, traders.Get()).Get(), true);
    }
    // Ends the conversation and hails again, so the sectors are collected afresh for the pilot's
    // present whereabouts. If the picker was never opened, the empty list makes the comparison
    // fail instead of crashing.
    const auto listed = [&] {
        screen.Dismiss();
        hail(*trader);
        screen.select("Buy sector intel");
        RunFrames(1);
        return scenePicker ? scenePicker->Sectors : std::vector<Ref<Sector>>{};
    };
    // The sector that no gate reaches comes last, after those with a known route.
    EXPECT_THAT(listed(), testing::ElementsAre(mid, far, lone));
    // The faction's leader, hailed from the factions screen, may be aboard nothing.
    trader->GetCurrentUnit()->GetComponents()->SetPilot(nullptr);
    // The link is cut on both sides, ship to pilot and pilot to ship. Without a ship there is no
    // sector to measure from, and the order of discovery remains.
    trader->SetCurrentUnit(nullptr);
    EXPECT_THAT(listed(), testing::ElementsAre(lone, far, mid));
}

TEST_F(DynamicComms, AHiredMercenaryEscortsTheLeaderForItsHoursAndItsFactionBooksTheFee) {
    // A hire needs a leader who flies a ship, since that is whom the escort will follow.
    player->SetLeaderPerson(playerPilot.Get());
    const auto [guns, gunsAI, gun, group] = addMercenaries();
    // A clock that does not start at zero shows whether the expiry is counted from the present
    // time.
    engine->ScenarioElapsedTime = 1000;
    // 2000 credits a point of combat rating, and the faction's selling mark-up of a fifth.
    shipClass->CombatRating = 1.5f;

    ASSERT_NO_FATAL_FAILURE(hail(*gun));
    EXPECT_EQ(screen.replies().at(1), "Hire you...");
    screen.select("Hire you...");
    // The lengths are the game's.
    EXPECT_NE(screen.message().find("My rate is 3,600 credits per hour"), std::string::npos) << screen.message();
    // The hourly rate is 1.5 x 2000 = 3000 plus a fifth, so 3600. The other prices multiply it by
    // 6, 12 and 24 hours.
    EXPECT_THAT(screen.replies(),
                testing::ElementsAre("Nevermind", "1 Hour [Pay 3,600 credits]", "6 Hours [Pay 21,600 credits]",
                                     "12 Hours [Pay 43,200 credits]", "1 Day [Pay 86,400 credits]"));
    // One credit short of the six-hour price: the hire is refused and no hire record is made.
    player->SetCredits(21599);
    screen.select("6 Hours [Pay 21,600 credits]");
    EXPECT_EQ(ui->MessageBoxes.back().Message, "Insufficient Credits");
    EXPECT_FALSE(gunsAI->GetMercenaryHireInfo());
    player->SetCredits(50000);
    screen.select("6 Hours [Pay 21,600 credits]");

    // The fee moves in full: the player keeps 28400 and the mercenaries rise from 1000 to 22600.
    EXPECT_EQ(player->GetCredits(), 50000 - 21600);
    EXPECT_EQ(guns->GetCredits(), 1000 + 21600);
    EXPECT_EQ(latest(*guns).TransactionType, FactionTransactionType::MiscPurchase);
    ASSERT_TRUE(gunsAI->GetMercenaryHireInfo());
    EXPECT_EQ(gunsAI->GetMercenaryHireInfo()->HiringFaction, player);
    // A game hour is 75 seconds of scenario time.
    EXPECT_DOUBLE_EQ(gunsAI->GetMercenaryHireInfo()->HireTimeExpiry, 1000 + 6 * 75);
    EXPECT_EQ(guns->GetNeutralityWith(player.Get()), Neutrality::Allied);
    // The group had nothing to do before, so any objective now comes from the hire.
    EXPECT_TRUE(group->HasAnyObjectives());
    // The rate rounds up to the economy's 25 credits.
    shipClass->CombatRating = 1.01f;
    // 1.01 x 2000 = 2020, plus a fifth is 2424, and the next multiple of 25 is 2425.
    EXPECT_EQ(HireMercenaryConfirmStage::GetHourlyRate(*guns), 2425);
    // Hired already: the first stage no longer offers the hire.
    EXPECT_EQ(screen.replies().front(), "Nevermind");
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Hire you...")));
}

TEST_F(DynamicComms, AHireIsOfferedOnlyWhileThePlayersLeaderFliesAShipToEscort) {
    // The mercenaries stay the same throughout. Just the leader's state changes, and each hail
    // works out the offer again.
    const Mercenaries guns = addMercenaries();
    // No leader at all, then a leader who has left the helm: nobody for the escort to follow.
    ASSERT_NO_FATAL_FAILURE(hail(*guns.pilot));
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Hire you...")));
    player->SetLeaderPerson(playerPilot.Get());
    // The person remains leader and keeps the ship. Losing the pilot flag alone is enough to
    // withdraw the offer, and restoring it brings the offer back.
    playerPilot->SetIsPilot(false);
    ASSERT_NO_FATAL_FAILURE(hail(*guns.pilot));
    EXPECT_THAT(screen.replies(), testing::Not(testing::Contains("Hire you...")));
    playerPilot->SetIsPilot(true);
    ASSERT_NO_FATAL_FAILURE(hail(*guns.pilot));
    EXPECT_THAT(screen.replies(), testing::Contains("Hire you..."));
}

TEST_F(DynamicComms, AHireCostsTheRateTimesTheHoursRoundedHalfToEven) {
    const Ref<MercenaryHireDurationSetting> hours =
        GameObject::Create("Hours")->AddComponent<MercenaryHireDurationSetting>();
    hours->NumHours = 1.5f;
    // 1.5 x 1025 = 1537.5 goes up to the even 1538, while 1.5 x 1075 = 1612.5 goes down to the
    // even 1612. Rounding halves up would give 1613 for the second, so the pair tells the two
    // rules apart.
    EXPECT_EQ(HireMercenaryConfirmStage::GetDurationCost(*hours, 1025), 1538);
    EXPECT_EQ(HireMercenaryConfirmStage::GetDurationCost(*hours, 1075), 1612);
    // A faction without an ordinary ship asks the fallback rate.
    const Ref<Faction> guns = makeFaction("Guns");
    // The faction gets an AI but no pilot and so no ship whose combat rating could set the price.
    GameObject::Create("AI", guns->GetGameObject())->AddComponent<FactionAIBase>()->Init();
    EXPECT_EQ(HireMercenaryConfirmStage::GetHourlyRate(*guns), 1000);
}

} // namespace
} // namespace gatewake
