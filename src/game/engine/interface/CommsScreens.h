#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class Sector;
class Unit;

/// The screens that a conversation opens over the comms screen, as game code reaches them: the cargo picker, the
/// sector picker and the list of units that bought intelligence revealed. The interface registers its one instance.
class CommsScreens {
public:
    /// One class on offer in the cargo picker.
    struct CargoChoice {
        Ref<CargoClass> cargoClass;
        int MinQuantity = 1;
        int MaxQuantity = 1;
    };
    /// What the player picked.
    struct CargoPicked {
        Ref<CargoClass> cargoClass;
        int Quantity = 0;
    };
    /// Null when nothing was picked; whether the pick was taken. A pick not taken sends the picker back to the screen
    /// under it.
    using CargoPickedHandler = std::function<bool(const CargoPicked* picked)>;
    /// The sectors picked; whether the pick was taken, as for cargo.
    using SectorsPickedHandler = std::function<bool(const std::vector<Ref<Sector>>& picked)>;

    virtual ~CommsScreens() = default;

    /// None before the interface has started.
    static CommsScreens* GetInstance() { return instance; }
    static void SetInstance(CommsScreens* screens) { instance = screens; }

    virtual void ShowCargoPicker(std::vector<CargoChoice> choices, std::string title, bool keepInNavigationStack,
                                 CargoPickedHandler handler) = 0;
    virtual void ShowSectorPicker(bool allowNone, bool allowMultiple, std::vector<Ref<Sector>> sectors,
                                  std::vector<Ref<Sector>> selectedSectors, std::string title,
                                  SectorsPickedHandler handler) = 0;
    virtual void ShowBuySectorIntelConfirmScreen(std::vector<Ref<Unit>> units) = 0;

private:
    /// Reset between games.
    static inline CommsScreens* instance = nullptr;
};

} // namespace gatewake
