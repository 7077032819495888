#pragma once

#include "game/economy/cargo/CargoClass.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

#include <string>

namespace gatewake {

class Button;
class CargoStatGenerator;
class CargoTradeItemScreen;
class CargoTradeScreen;
class Image;
class Label;

/// A page about one cargo class: picture, name, description and figures, with a link to the unit that a packed
/// station builds. Opened over the market, it steps through the market's classes and takes the single-cargo trade
/// screen along.
class CargoInfoScreen : public EngineScreenUI<> {
public:
    Ref<CargoClass> cargoClass;
    Ref<Image> CargoItemPreviewImage;
    Ref<Label> ItemLabel;
    Ref<Label> ItemDescriptionLabel;
    Ref<Button> StationInfoButton;
    Ref<Button> NextCargoButton;
    Ref<Button> PreviousCargoButton;
    Ref<CargoStatGenerator> StatGenerator;

    static constexpr std::string_view DeployableDescription =
        "This package contains all the materials needed to construct a {0} in a single container. Station builders "
        "carry this cargo to a suitable deployment location to start construction.";

    void Describe(Fields& fields) override;

    /// Found again at each refresh; none when not loaded.
    Ref<CargoTradeItemScreen> GetTradeItemUI() const { return tradeItemUI; }
    Ref<CargoTradeScreen> GetTradeMenuUI() const { return tradeMenuUI; }

    void NextCargo();
    void PreviousCargo();
    void StationInfoButtonClick();
    /// The class's description, else for a packed station what it builds, else nothing.
    std::string GetCargoClassDescription() const;

protected:
    void awake() override;
    void refresh() override;

private:
    void switchCargo(int change);

    Ref<CargoTradeItemScreen> tradeItemUI;
    Ref<CargoTradeScreen> tradeMenuUI;
};

/// The figures of a cargo class: average price and volume, and the combat figures of ammunition and countermeasures.
class CargoStatGenerator : public StatGeneratorUI<Ref<CargoClass>> {
protected:
    void refresh() override;
};

/// A button placed in any scene that opens the information of one cargo class.
class CargoClassLink : public Component {
public:
    Ref<CargoClass> cargoClass;

    void Describe(Fields& fields) override;

    void OnClick();

private:
    void Awake() override;
};

} // namespace gatewake
