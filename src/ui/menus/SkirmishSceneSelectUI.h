#pragma once

#include "ui/framework/ScreenBase.h"

#include <vector>

namespace gatewake {

class Button;
class Image;
class Label;
class ScrollView;
class Sector;
class SkirmishSetupScreen;

/// Chooses the sector of a skirmish by stepping through all sectors with a preview, and starts the battle there. It
/// works for the set-up screen, which stays loaded beneath it.
class SkirmishSceneSelectUI : public ScreenBase {
public:
    Ref<Label> SceneNameLabel;
    Ref<Label> SceneDescriptionLabel;
    Ref<ScrollView> DescriptionScrollRect;
    Ref<Image> ScenePreviewImage;
    Ref<Button> PreviousSceneButton;
    Ref<Button> NextSceneButton;
    Ref<Button> PlayButton;

    void Describe(Fields& fields) override;

    /// All sectors of the game, in their order.
    static std::vector<Ref<Sector>> GetAvailableSectors();
    Ref<Sector> GetCurrentSector() const { return currentSector; }
    void SetCurrentSector(Ref<Sector> sector);
    Ref<SkirmishSetupScreen> GetSkirmishUI() const { return skirmishUI; }
    void SetSkirmishUI(Ref<SkirmishSetupScreen> screen) { skirmishUI = screen; }

    void PreviousScene();
    void NextScene();
    /// Moves through the sectors, wrapping at the ends.
    void SwitchScene(int change);
    /// Plays the set-up's battle in the shown sector, when it has a friendly and a hostile ship.
    void Play();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    /// The set-up has a friendly and a hostile ship.
    bool canPlay() const;

    Ref<Sector> currentSector;
    Ref<SkirmishSetupScreen> skirmishUI;
};

} // namespace gatewake
