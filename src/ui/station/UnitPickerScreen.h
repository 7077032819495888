#pragma once

#include "platform/core/Event.h"
#include "ui/framework/ScreenBase.h"
#include "ui/station/UnitPickerItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class Label;
class Sector;
class Unit;
class UnitPickerItemList;
class UnitPickerItemListItem;

/// Lets the player choose one unit from a list, optionally "None" first, each shown with its faction and sector.
/// The game stands still while the picker is the current screen. A pick does not close it: the caller does.
class UnitPickerScreen : public ScreenBase {
public:
    /// The screen, whether a unit was picked, and the choice; none on cancel.
    using UnitPickedHandler = std::function<void(UnitPickerScreen&, bool, std::shared_ptr<UnitPickerItem>)>;

    /// The units offered, in the order given.
    std::vector<Ref<Unit>> Units;
    /// Passed to every choice.
    Ref<Sector> LocalSector;
    /// A "None" choice comes first.
    bool AllowNone = true;
    Ref<Label> TitleText;
    Ref<UnitPickerItemList> ItemList;
    Ref<Button> CancelButton;

    /// The screen, whether a unit was picked, and the choice.
    Event<UnitPickerScreen&, bool, std::shared_ptr<UnitPickerItem>> UnitPickResult;

    void Describe(Fields& fields) override;

    /// The "None" choice when allowed, then one per unit, each carrying the local sector.
    std::vector<std::shared_ptr<UnitPickerItem>> GetItems() const;
    /// Reports a cancel, then goes back.
    void Cancel();
    void RestoreTimeScale();
    /// Replaces the inputs and the answer of an earlier opening.
    void Open(bool allowNone, std::vector<Ref<Unit>> units, Sector* localSector, UnitPickedHandler callback,
              const std::string& title, bool keepInNavigationStack);

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    void onNotCurrentPanel() override;

private:
    void onToggleValueOn(UnitPickerItemListItem& row);

    /// The time scale in force when the picker became current.
    float oldEngineTimeScale = 0;
    /// Whether the player's time compression had raised that scale, to come back with it.
    bool oldPlayerTimeCompression = false;
    /// Whether the picker holds the game still and must give the time back.
    bool pausing = false;
};

} // namespace gatewake
