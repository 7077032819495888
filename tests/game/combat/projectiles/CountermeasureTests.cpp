/*
 * Checks when a decoy draws a hostile missile onto itself. The fixture fires a decoy that stays at
 * the origin, and each test arms it, sends in a missile, moves the scenario clock on by hand and
 * runs frames until the decoy has made its check. The outcome is read from the missile's target
 * and disrupted flag and from whether the decoy is expended.
 */
#include "support/TestSupport.h"

#include "game/combat/projectiles/ShotWorld.h"

#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/CountermeasureClass.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "platform/core/Time.h"

namespace gatewake {

/// A red decoy at the origin, fired at scenario time 100, and blue missiles 50 ahead of it.
class DecoyFlight : public ShotWorld {
protected:
    void SetUp() override {
        ShotWorld::SetUp();
        red->UniqueId = 1;
        blue->UniqueId = 2;
        red->SetEngine(engine.Get());
        blue->SetEngine(engine.Get());
        blue->SetNeutralityWith(*red, Neutrality::Hostile);
        decoyClass = MakeShotClass();
        decoyClass->MoveSpeed = 0;
        // The huge range keeps decoy and missile from running out during the long statistical
        // test.
        decoyClass->MaxMoveRange = 1e6f;
        const Ref<GameObject> decoyTemplate = MakeShotTemplate([](GameObject& object) {
            object.AddComponent<Countermeasure>()->countermeasureClass = object.AddComponent<CountermeasureClass>();
        });
        missileClass = MakeShotClass();
        missileClass->MaxMoveRange = 1e6f;
        // Without thrust a missile gains no speed of its own, so it does not fly into the decoy
        // while the checks run.
        missileClass->ThrustPower = 0;
        missileTemplate = MakeShotTemplate([](GameObject& object) {
            object.SetLayer(MissileLayer);
            object.AddComponent<Rigidbody>()->Drag = 1;
            object.AddComponent<Missile>();
        });
        // The clock is set before the shot because the decoy's flight time is counted from here: a
        // clock of 101 means it has flown for 1 s.
        engine->ScenarioElapsedTime = 100;
        const Ref<Projectile> shot = Fire(*decoyTemplate, *decoyClass, {}, Vec3::Forward, nullptr, red.Get());
        decoy = shot->GetGameObject().GetComponent<Countermeasure>();
    }

    Ref<Missile> Incoming(const Vec3& heading, Faction* faction) {
        const Ref<Projectile> shot = Fire(*missileTemplate, *missileClass, {0, 0, 50}, heading, nullptr, faction);
        const Ref<Missile> missile = shot->GetGameObject().GetComponent<Missile>();
        missile->Init();
        return missile;
    }

    // Sets the class values first and then initialises the decoy again, so that each case starts
    // with the values it asks for.
    void Arm(float effectiveness, bool expend) {
        decoy->countermeasureClass->Effectiveness = effectiveness;
        decoy->countermeasureClass->ExpendAfterDisruption = expend;
        decoy->Init();
    }

    Ref<ProjectileClass> decoyClass;
    Ref<ProjectileClass> missileClass;
    Ref<GameObject> missileTemplate;
    Ref<Countermeasure> decoy;
};

TEST_F(DecoyFlight, ASureDecoyLuresOnlyAHostileMissileHeadingAtItOnceItHasFlownLongEnough) {
    const Ref<Unit> decoyUnit = decoy->GetProjectile()->GetUnit();
    const struct {
        const char* name;
        double lifetime;
        Vec3 heading;
        bool hostile;
        bool alreadyDisrupted;
        bool lured;
    } cases[] = {
        {"head-on", 1, -Vec3::Forward, true, false, true},       {"too early", 0.3, -Vec3::Forward, true, false, false},
        {"not hostile", 1, -Vec3::Forward, false, false, false}, {"flying away", 1, Vec3::Forward, true, false, false},
        {"lured before", 1, -Vec3::Forward, true, true, false},
    };
    for (const auto& row : cases) {
        Arm(1, false);
        // The missile is fired without a target, so a target that equals the decoy's unit can only
        // come from a lure.
        const Ref<Missile> missile = Incoming(row.heading, row.hostile ? blue.Get() : red.Get());
        missile->SetIsDisrupted(row.alreadyDisrupted);
        engine->ScenarioElapsedTime = 100 + row.lifetime;
        RunFrames(2);
        EXPECT_EQ(missile->GetTarget() == decoyUnit, row.lured) << row.name;
        EXPECT_FALSE(decoy->GetExpended()) << row.name;
        // Ends this row's missile so that the decoy can not pick it in the next row.
        missile->GetProjectile()->FinalizeProjectile(false);
    }
}

TEST_F(DecoyFlight, ADecoyThatIsExpendedAfterALureChecksNoMoreAlsoWhenLuringIsSwitchedOff) {
    for (const bool disruptionEnabled : {true, false}) {
        engine->GetDebugSettings().CountermeasureDisruptionEnabled = disruptionEnabled;
        Arm(1, true);
        const Ref<Missile> missile = Incoming(-Vec3::Forward, blue.Get());
        engine->ScenarioElapsedTime = 101;
        RunFrames(2);
        EXPECT_TRUE(decoy->GetExpended()) << disruptionEnabled;
        // With disruption off the missile stays undisturbed, though the decoy is expected to be
        // expended all the same.
        EXPECT_EQ(missile->IsDisrupted(), disruptionEnabled);
        missile->GetProjectile()->FinalizeProjectile(false);
    }
}

TEST_F(DecoyFlight, WithoutTheSearchSwitchADecoyLuresNothing) {
    // This switch differs from the disruption switch above: it turns off the search for a missile
    // to lure.
    engine->GetDebugSettings().CountermeasureFindDisruptedMissile = false;
    Arm(1, false);
    const Ref<Missile> missile = Incoming(-Vec3::Forward, blue.Get());
    engine->ScenarioElapsedTime = 101;
    RunFrames(2);
    EXPECT_FALSE(missile->IsDisrupted());
}

// The chance does not simply follow the effectiveness: a value of 1 is a sure lure for a head-on
// missile, while 0.5 gives about a quarter.
TEST_F(DecoyFlight, AHalfEffectiveDecoyLuresAHeadOnMissileInAboutOneCheckInFour) {
    Arm(0.5f, false);
    const Ref<Missile> missile = Incoming(-Vec3::Forward, blue.Get());
    engine->ScenarioElapsedTime = 101;
    // A check runs on the first frame past each 0.3 s, so every 19th frame.
    constexpr int checks = 800;
    int lured = 0;
    for (int frame = 0; frame < checks * 19; ++frame) {
        RunFrames();
        if (!missile->IsDisrupted())
            continue;
        ++lured;
        // A missile that is already disrupted is not lured again, so the flag is cleared to let
        // the next check count.
        missile->SetIsDisrupted(false);
    }
    // About 800 / 4 = 200 lures are expected, with a standard deviation near 12. The margin of 60
    // is almost five of those, so chance alone hardly ever fails the test.
    EXPECT_GT(lured, checks / 4 - 60);
    EXPECT_LT(lured, checks / 4 + 60);
}

} // namespace gatewake
