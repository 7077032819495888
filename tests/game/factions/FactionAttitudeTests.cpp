/*
 * Checks how factions regard each other, from a single attitude record up to the effects an
 * opinion change has on third parties. An attitude belongs to one side and holds an opinion from
 * -1 to 1 together with a neutrality, so what one faction feels says nothing about the reverse.
 * The factions made here are not registered with an engine, and tests that create attitudes
 * therefore hold a Factions object to expect the error this reports. Several tests run a table of
 * cases through one body and print the case when it fails.
 */
#include "game/universe/support/RunningGame.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/FactionOpinionSetter.h"
#include "platform/core/Time.h"

#include <optional>

namespace gatewake {

namespace {

/// Factions outside a running game: creating an attitude toward one reports that it is not registered.
struct Factions {
    // The expectation lasts as long as the object, so a test declares it before the first call
    // that creates an attitude. Make is static and can be used without it where no attitude is
    // created between factions.
    ExpectedError unregistered{"attempting to create attitude with uninitialised faction"};

    static Ref<Faction> Make(std::string name, float virtue = 0.5f) {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->UniqueId = nextId++;
        faction->Virtue = virtue;
        return faction;
    }

    // The counter is shared by the tests of a run and is not reset, so factions from different
    // tests do not get the same id.
    static inline int nextId = 1;
};

/// Declarations of war and peace read the faction settings of a running game.
class FactionAttitudes : public RunningGame {};

} // namespace

TEST(FactionAttitudeRecord, OpinionsAreClampedAndOnlyARealChangeIsTimed) {
    FactionAttitude attitude;
    attitude.SetOpinion(3);
    EXPECT_EQ(attitude.GetOpinion(), 1);
    EXPECT_EQ(attitude.GetTimeOfLastOpinionChange(), 0);
    // Time has to move on first, because 0 is also the value of a record whose opinion was not
    // timed.
    RunSeconds(1);
    attitude.SetOpinionAndRecordTimeOfChange(-1.5f);
    EXPECT_EQ(attitude.GetOpinion(), -1);
    const float stamped = attitude.GetTimeOfLastOpinionChange();
    EXPECT_GT(stamped, 0);
    RunSeconds(1);
    // -1.5 was stored as -1, so setting -1 again changes nothing and the old time stays. The
    // second wait makes a wrong new stamp visible.
    attitude.SetOpinionAndRecordTimeOfChange(-1);
    EXPECT_EQ(attitude.GetTimeOfLastOpinionChange(), stamped);
    // Recent damage has a floor of 0, so a negative amount is stored as none.
    attitude.SetRecentDamageReceived(-4);
    EXPECT_EQ(attitude.GetRecentDamageReceived(), 0);
}

TEST_F(FactionAttitudes, WithoutAnAttitudeOpinionsAreNeutral) {
    const Ref<Faction> a = Factions::Make("A");
    const Ref<Faction> b = Factions::Make("B");
    EXPECT_EQ(a->GetOpinion(*b), 0);
    // Normalizing carries the range -1 to 1 over to 0 to 1, so the neutral 0 becomes 0.5 and -1
    // becomes 0.
    EXPECT_EQ(a->GetOpinionNormalized(*b), 0.5f);
    EXPECT_EQ(Faction::NormalizeOpinion(-1), 0);
    // A null faction is a valid argument here: it counts as neutral and is not hostile.
    EXPECT_EQ(a->GetNeutralityWith(nullptr), Neutrality::Neutral);
    EXPECT_FALSE(a->IsAlliedTo(b.Get()));
    EXPECT_FALSE(Faction::IsFactionHostileTo(a.Get(), nullptr));
}

TEST_F(FactionAttitudes, SetOpinionClampsAndAttitudesAreOneWay) {
    Factions scope;
    const Ref<Faction> a = Factions::Make("A");
    const Ref<Faction> b = Factions::Make("B");
    a->SetOpinionWith(*b, 1.7f);
    EXPECT_EQ(a->GetOpinion(*b), 1);
    // Setting an opinion writes a's side and creates nothing for b. The two-way call then writes
    // -0.3 on both sides and reuses the attitude a already had, so a still has one.
    EXPECT_FALSE(b->HasAttitudeToFaction(*a));
    a->SetOpinionWithTwoWay(*b, -0.3f);
    EXPECT_FLOAT_EQ(b->GetOpinion(*a), -0.3f);
    EXPECT_EQ(a->GetAttitudes().size(), 1u);
}

TEST_F(FactionAttitudes, NoFactionHasAnAttitudeTowardItselfOrTwoTowardAnother) {
    Factions scope;
    const Ref<Faction> a = Factions::Make("A");
    const Ref<Faction> b = Factions::Make("B");
    {
        const ExpectedError error("Cannot create an attitude to oneself");
        EXPECT_FALSE(a->CreateOrSetAttitude(*a, 0.5f, Neutrality::Allied));
    }
    {
        const ExpectedError error("cannot set attitude with itself");
        EXPECT_FALSE(a->CreateNewAttitude(*a));
    }
    // This call is harmless when an attitude exists, while CreateNewAttitude reports an error and
    // returns null in that case. The final count of one shows that none of the refused calls left
    // an entry behind.
    a->CreateAttitudeIfNone(*b);
    {
        const ExpectedError error("already has attitude with faction");
        EXPECT_FALSE(a->CreateNewAttitude(*b));
    }
    EXPECT_EQ(a->GetAttitudes().size(), 1u);
}

TEST_F(FactionAttitudes, NeutralityDecidesHostilityAndRemovingTheAttitudeEndsIt) {
    Factions scope;
    const Ref<Faction> a = Factions::Make("A");
    const Ref<Faction> b = Factions::Make("B");
    const Ref<Faction> c = Factions::Make("C");
    a->SetNeutralityWith(*b, Neutrality::Hostile);
    a->SetNeutralityWith(*c, Neutrality::Allied);
    EXPECT_TRUE(a->IsHostileTo(b.Get()));
    EXPECT_TRUE(Faction::IsFactionHostileTo(a.Get(), b.Get()));
    // Hostility is read from the asking side's own attitude: a is hostile to b, but b has declared
    // nothing.
    EXPECT_FALSE(Faction::IsFactionHostileTo(b.Get(), a.Get()));
    EXPECT_TRUE(a->IsAlliedTo(c.Get()));
    EXPECT_EQ(a->GetEnemies(), std::vector<Ref<Faction>>{b});
    EXPECT_EQ(a->GetAllies(), std::vector<Ref<Faction>>{c});

    // The hostility is part of the attitude and goes with it; the alliance with c is a separate
    // entry and stays.
    a->RemoveAttitude(*b);
    EXPECT_FALSE(a->HasAttitudeToFaction(*b));
    EXPECT_FALSE(a->IsHostileTo(b.Get()));
    EXPECT_TRUE(a->IsAlliedTo(c.Get()));
    // Setting neutral toward a faction without an attitude creates none.
    a->SetNeutralityWith(*b, Neutrality::Neutral);
    EXPECT_FALSE(a->HasAttitudeToFaction(*b));
}

TEST_F(FactionAttitudes, AnOpinionChangeRollsOverToThirdFactionsByTheirStanceTowardTheChanger) {
    Factions scope;
    const Ref<Faction> a = Factions::Make("A");
    const Ref<Faction> b = Factions::Make("B");
    // With a change of 0.2 and a factor of 0.25, an ally of A follows with 0.2 * 0.25 = 0.05 and
    // an enemy moves by the same amount the other way. A neutral faction moves by half of that,
    // toward or against its opinion of A, and an opinion of 0.4 is not yet enough to move it.
    const struct {
        const char* what;
        Neutrality towardA;
        std::optional<float> opinionOfA;
        float change;
    } cases[] = {
        {"ally", Neutrality::Allied, 0, 0.05f},
        {"enemy", Neutrality::Hostile, 0, -0.05f},
        {"neutral that likes A", Neutrality::Neutral, 0.7f, 0.025f},
        {"neutral at the threshold", Neutrality::Neutral, 0.4f, 0},
        {"neutral that dislikes A", Neutrality::Neutral, -0.7f, -0.025f},
        {"stranger to A", Neutrality::Neutral, std::nullopt, 0},
    };
    std::vector<Ref<Faction>> thirds;
    for (const auto& c : cases) {
        const Ref<Faction> third = Factions::Make(c.what);
        // A knows all the third parties, including the stranger, so what the stranger lacks is its
        // own attitude toward A.
        a->CreateAttitudeIfNone(*third);
        if (c.opinionOfA) {
            third->SetOpinionWith(*a, *c.opinionOfA);
            third->SetNeutralityWith(*a, c.towardA);
        }
        thirds.push_back(third);
    }

    a->ChangeAttitudeWithAffectOthers(*b, 0.2f, 0.25f);
    EXPECT_FLOAT_EQ(a->GetOpinion(*b), 0.2f);
    for (std::size_t i = 0; i < thirds.size(); ++i) {
        EXPECT_NEAR(thirds[i]->GetOpinion(*b), cases[i].change, 1e-6) << cases[i].what;
        // A third faction that does not move must not gain an empty attitude toward b either.
        EXPECT_EQ(thirds[i]->HasAttitudeToFaction(*b), cases[i].change != 0) << cases[i].what;
    }
}

TEST_F(FactionAttitudes, SyncingTakesOverTheOtherSidesStanceOnlyWhereAnAttitudeExists) {
    Factions scope;
    const Ref<Faction> player = Factions::Make("Player");
    const Ref<Faction> pirates = Factions::Make("Pirates");
    const Ref<Faction> strangers = Factions::Make("Strangers");
    // The player needs an attitude before syncing, because syncing fills an existing one and does
    // not create it. The strangers are left without one, so their 0.9 is not taken over.
    player->CreateAttitudeIfNone(*pirates);
    pirates->SetNeutralityWith(*player, Neutrality::Hostile);
    pirates->SetOpinionWith(*player, -0.8f);
    strangers->SetOpinionWith(*player, 0.9f);

    player->SyncNeutralityIfAttitudeExists(*pirates);
    player->SyncNeutralityIfAttitudeExists(*strangers);
    EXPECT_TRUE(player->IsHostileTo(pirates.Get()));
    EXPECT_FLOAT_EQ(player->GetOpinion(*pirates), -0.8f);
    EXPECT_FALSE(player->HasAttitudeToFaction(*strangers));
}

TEST_F(FactionAttitudes, DockingWithoutAnAIFollowsTheOpinionAndRefusesEnemies) {
    Factions scope;
    const Ref<Faction> station = Factions::Make("Station");
    const Ref<Faction> visitor = Factions::Make("Visitor");
    const struct {
        float opinion;
        Neutrality neutrality;
        bool allowed;
    } cases[] = {
        {-0.4f, Neutrality::Neutral, true}, {-0.41f, Neutrality::Neutral, false}, {0.9f, Neutrality::Hostile, false}};
    for (const auto& c : cases) {
        // The same pair is used for each case, so this call overwrites the stance left by the
        // previous one.
        station->CreateOrSetAttitude(*visitor, c.opinion, c.neutrality);
        EXPECT_EQ(station->RequestDockByAttitude(*visitor), c.allowed) << c.opinion;
    }
    const Ref<Faction> unknown = Factions::Make("Unknown");
    // Without an attitude the visitor counts as neutral and may dock. Otherwise -0.4 is still
    // accepted, -0.41 is not, and hostility refuses even an opinion of 0.9.
    EXPECT_TRUE(station->RequestDockByAttitude(*unknown));
}

TEST(FactionOpinionSetterVirtues, OnlyExtremeVirtuesGiveAFirstOpinion) {
    const struct {
        float virtue1;
        float virtue2;
        std::optional<float> opinion;
    } cases[] = {
        {0.1f, 0.9f, -0.6667f}, {0.1f, 0.15f, 0.8385f}, {0.5f, 0.9f, std::nullopt}, {0.9f, 0.9f, 0.8855f}, {0, 0, 1}};
    for (const auto& c : cases) {
        const Ref<Faction> f1 = Factions::Make("F1", c.virtue1);
        const Ref<Faction> f2 = Factions::Make("F2", c.virtue2);
        FactionAttitude attitude;
        // 0.123 serves as a marker: if it is still there afterwards, the setter left the attitude
        // alone.
        attitude.SetOpinion(0.123f);
        FactionOpinionSetter::SetOpinionIfRequired(*f1, *f2, attitude);
        EXPECT_NEAR(attitude.GetOpinion(), c.opinion.value_or(0.123f), 1e-3) << c.virtue1 << " " << c.virtue2;
    }
}

} // namespace gatewake
