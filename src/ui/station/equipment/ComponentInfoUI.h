#pragma once

#include "game/universe/components/holder/ComponentClass.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

#include <string>
#include <vector>

namespace gatewake {

class Button;
class ComponentInfoGenerator;
class Label;
class ProjectileClass;
class TurretClass;

/// What a component class is and does: its name, description and figures, and for a turret that fires ammunition
/// carried as cargo, the way to the ammunition it takes.
class ComponentInfoUI : public ScreenBase {
public:
    /// Set by the opener.
    Ref<ComponentClass> CurrentComponentClass;
    Ref<Label> ComponentNameLabel;
    Ref<Label> DescriptionLabel;
    Ref<ComponentInfoGenerator> componentInfoGenerator;
    Ref<Button> CompatibleProjectilesButton;

    static constexpr std::string_view NoDescriptionText = "No description available";

    void Describe(Fields& fields) override;

    /// The class's own description, else its type's, else a note that there is none.
    static std::string GetComponentDescription(const ComponentClass& componentClass);
    /// A projectile turret with some compatible projectile whose ammunition is cargo.
    bool CanShowCompatibleProjectiles() const;
    static int ProjectilesWithAmmoCount(const std::vector<Ref<ProjectileClass>>& projectileTypes);
    void ShowCompatibleProjectiles();

protected:
    void awake() override;
    void refresh() override;
};

/// The figures of a component class: its price, then the rows of its kind of component.
class ComponentInfoGenerator : public StatGeneratorUI<Ref<ComponentClass>> {
public:
    /// The fire interval in seconds, two decimals.
    static std::string GetChargeTimeText(const TurretClass& turretClass);

protected:
    void refresh() override;
};

} // namespace gatewake
