#include "game/factions/FactionModelWorld.h"

#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/FactionNeutralitySyncer.h"
#include "game/factions/diplomacy/FactionOpinionNeutralizerComponent.h"

namespace gatewake {
namespace {

/// Two factions with dynamic attitudes, the first liking the second, and a neutralizer that lets any opinion left
/// alone for a moment drift all the way back within a frame or two.
class FactionOpinionNeutralizer : public FactionModelWorld {
protected:
    void SetUp() override {
        FactionModelWorld::SetUp();
        liker = makeFaction("Liker");
        liked = makeFaction("Liked");
        for (const Ref<Faction>& faction : {liker, liked}) {
            faction->DynamicFactionAttitudes = true;
            engine->Factions.push_back(faction);
        }
        const Ref<GameObject> object = GameObject::Create("Neutralizer");
        neutralizer = object->AddComponent<FactionOpinionNeutralizerComponent>();
        neutralizer->Settings = object->AddComponent<FactionOpinionNeutralizerSettings>();
        neutralizer->Settings->TimeBeforeOpinionNeutralization = 0;
        neutralizer->Settings->OpinionChangePerHour = 1e7f;
        neutralizer->Settings->ProcessedAttitudesPerSecond = 6000;
        EngineWQD::LoadedAndReady = true;
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        FactionModelWorld::TearDown();
    }

    /// The liker's opinion of the liked after it is set to 0.5 and the neutralizer has had some frames.
    float opinionAfterFrames() {
        liker->SetOpinionWith(*liked, 0.5f);
        RunFrames(30);
        return liker->GetAttitude(*liked)->GetOpinion();
    }

    Ref<Faction> liker;
    Ref<Faction> liked;
    Ref<FactionOpinionNeutralizerComponent> neutralizer;
};

TEST_F(FactionOpinionNeutralizer, LeavesAFactionWithASyncerAloneFromWhenItGetsOneUntilItLosesIt) {
    EXPECT_EQ(opinionAfterFrames(), 0);

    // The syncer keeps the player's faction in step by itself; switched off here, so that only the neutralizer acts.
    const Ref<FactionNeutralitySyncer> syncer = liker->GetGameObject().AddComponent<FactionNeutralitySyncer>();
    syncer->SetEnabled(false);
    EXPECT_EQ(opinionAfterFrames(), 0.5f);

    DestroyImmediate(syncer);
    EXPECT_EQ(opinionAfterFrames(), 0);
}

} // namespace
} // namespace gatewake
