#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gatewake {

class Button;
class EngineWQD;
class GamePlayer;
class GameObject;
class Label;
class QuickMsgDisplay;
class Sector;
class Unit;

/// The header bar of the dock screens: where the player is, the credits counting towards their real value, and the
/// pause, menu, log and new-messages buttons. Quick messages take the place of the location line while they show.
class DockUIHeader : public Component {
public:
    /// Shown only while the game is paused.
    Ref<GameObject> PausedActivator;
    Ref<Button> NewMessagesButton;
    Ref<Button> PauseButton;
    Ref<Button> LogButton;
    Ref<Button> MenuButton;
    Ref<Label> CreditsLabel;
    Ref<Label> LocationLabel;

    void Describe(Fields& fields) override;

    /// The value that the credits label shows.
    std::int64_t GetShownCredits() const { return oldPlayerCredits; }

    void StorePlayerCreditsValue();
    void RefreshCreditsLabel();
    void UpdateCreditsLabel();
    void UpdateTitleLabels();
    /// The root unit of the dock chain with its faction, when not the player's, and its sector; empty without one.
    static std::string GetLocationText();
    void UpdateLocationLabelVisibility();
    void RefreshNewMessagesButtonActive(const GamePlayer& localPlayer);
    void CacheLastKnownShipName(const Unit* playerUnit);
    void StopCreditsAnimation(std::int64_t playerCredits);

    void NewMessagesButtonClick();
    void PauseButtonClick();
    void MenuButtonClick();
    void LogButtonClick();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    bool isLocationStale(const Unit* playerUnit, const Unit* rootUnit) const;
    std::int64_t animatedCredits() const;

    Ref<EngineWQD> engine;
    Ref<Unit> lastPlayerUnit;
    Ref<Unit> lastPlayerRootUnit;
    Ref<Sector> lastPlayerScene;
    std::string lastKnownUnitName;
    std::string lastKnownRootUnitName;
    /// None while the unit or its holder is missing.
    std::optional<std::string> lastKnownShipName;
    std::int64_t oldPlayerCredits = -1;
    /// The quick messages as the display that counts them, read every frame.
    KeptCast<QuickMsgDisplay> quickMessages;
};

/// A button of the dock screens that does nothing when clicked; the scene names where it would lead.
class DockUIMenuButton : public Component {
public:
    std::string TargetScene;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<Button> hudButton;
};

} // namespace gatewake
