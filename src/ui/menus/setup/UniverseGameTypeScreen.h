#pragma once

#include "game/engine/scenarios/UniverseScenarioData.h"
#include "ui/framework/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class Image;
class Label;
class UniverseGameTypeInfo;
class UniverseGameTypeList;

/// The last step of an open-universe set-up: how the player begins, with a picture of its ship and the credits and
/// ships it brings.
class UniverseGameTypeScreen : public ScreenBase {
public:
    Ref<UniverseGameTypeList> GameTypeList;
    Ref<Button> PlayButton;
    /// The chosen start's ship, large.
    Ref<Image> StartingShipImage;
    /// The class and series of the pictured ship.
    Ref<Label> StartingShipNameLabel;
    Ref<Label> StartingCreditsLabel;
    Ref<Label> StartingShipsLabel;
    /// Holds a `UniverseGameTypeOption` for each start type offered.
    Ref<GameObject> PlayableGameTypesRoot;
    /// The universe chosen on the earlier screens; completed and handed to the loader by `Play`.
    std::shared_ptr<UniverseScenarioData> UniverseScenarioData = std::make_shared<gatewake::UniverseScenarioData>();

    void Describe(Fields& fields) override;

    /// The start types of the active options, in the scene's order.
    std::vector<Ref<UniverseGameTypeInfo>> GetOfferedGameTypes() const;
    /// The ships a start type spawns, in order, by full class and series: "Class Series, Class Series". The list
    /// holds the ship the player flies too; the field of that ship is not read a second time.
    static std::string GetStartingShipsText(const UniverseGameTypeInfo& gameType);
    /// Starts the open universe with the selected start type; nothing without a selection.
    void Play();

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void onSelectedGameTypeChanged(const Ref<UniverseGameTypeInfo>& gameType);
};

} // namespace gatewake
