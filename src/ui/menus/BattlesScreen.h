#pragma once

#include "ui/menus/ScenarioUI.h"

#include <vector>

namespace gatewake {

class UnitClass;

/// The battles: scenarios that are preset skirmishes, shown with the ships of both sides.
class BattlesScreen : public ScenarioUI {
public:
    /// Receive the ship icons of the first and second team.
    Ref<GameObject> FriendlyShipsContainer;
    Ref<GameObject> HostileShipsContainer;
    /// An object with a text and an image among its children.
    Ref<GameObject> ShipIconTemplate;

    void Describe(Fields& fields) override;

    /// One icon per distinct class, cheapest first, with how many entries have that class.
    struct ShipGroup {
        Ref<UnitClass> Class;
        int Count = 0;
    };
    static std::vector<ShipGroup> GroupShips(const std::vector<Ref<UnitClass>>& ships);
    /// "{count}x {class}", with " (P1)" for the player's ship.
    static std::string GetIconText(const UnitClass& unitClass, int count, bool isPlayer);

protected:
    void OnSelectedItemChanged(Ref<ScenarioInfo> oldItem) override;
    /// A skirmish of the scenario's preset teams, in a random sector, without random components.
    std::shared_ptr<ScenarioLoadData> GetLoadData(ScenarioInfo& scenario) override;

private:
    void addIcon(GameObject& container, const UnitClass& unitClass, int count, bool isPlayer);
    void addGroupedIcons(GameObject& container, const std::vector<Ref<UnitClass>>& ships);
};

} // namespace gatewake
