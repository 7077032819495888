#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

class Button;
class Label;
class SandboxSectorCount;
class ScenarioInfo;
class Slider;
class Toggle;
class WorldSeedSettings;

/// The settings of a generated open universe: its size, how winding its gate network is, and whether every gate is
/// known from the start.
class UniverseSandboxSettingsScreen : public ScreenBase {
public:
    /// The scenario of a generated open universe.
    Ref<ScenarioInfo> SandboxScenarioInfo;
    Ref<Button> NextButton;
    Ref<Button> PreviewButton;
    Ref<Slider> NumSectorsSlider;
    Ref<Slider> SnakinessSlider;
    Ref<Toggle> DiscoverAllSectorsToggle;
    Ref<Label> SectorCountLabel;

    /// Where the snakiness slider starts on every visit; the choice is not kept.
    static constexpr float DefaultSnakiness = 0.2f;

    void Describe(Fields& fields) override;

    /// The option under the sector-count slider; none without settings or options.
    Ref<SandboxSectorCount> GetCurrentSectorCount() const;
    /// Makes the seed settings of the new universe from the defaults and the screen's choices, and goes on to the
    /// start types.
    void Next();
    /// Nothing yet: the generated universe is not previewed.
    void Preview() {}
    /// The copy of the default seed settings that `Next` hands on, filled from the screen; none without defaults.
    Ref<WorldSeedSettings> MakeSeedSettings() const;

protected:
    void awake() override;
    void start() override;
    void onNotCurrentPanel() override;

private:
    void refreshSectorCountLabel();
    void storePlayerSettings();
    int sectorCountIndex() const;
};

} // namespace gatewake
