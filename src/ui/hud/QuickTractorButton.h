#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class Cargo;
class Image;

/// The quick tractor's button: it shows the icon of the cargo pod that one press would pull in.
class QuickTractorButton : public Component {
public:
    Ref<gatewake::Button> Button;
    /// Shows the cargo class's icon.
    Ref<Image> CargoIconImage;

    void Describe(Fields& fields) override;

    Ref<Cargo> GetCargoComponent() const { return cargoComponent; }
    /// A pod also sets the icon; none leaves the icon as it was.
    void SetCargoComponent(Cargo* cargo);

private:
    Ref<Cargo> cargoComponent;
};

} // namespace gatewake
