/*
 * Opens particular screens on behalf of callers that hold only the navigator and the game objects
 * concerned. Each opener names the screen class to Open() and, where the screen needs data, passes
 * a callback that fills it in. ShowScreenType() instead chooses by an enum value and takes the
 * data from a context object.
 */
#include "ui/framework/ScreenNavigatorExtensions.h"

#include "game/engine/interface/EndGameUI.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/UnitComponentsScreen.h"
#include "ui/station/dock/DockedShipsScreen.h"
#include "ui/station/dock/UnitMainScreen.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/UnitCargoScreen.h"

#include <functional>

namespace gatewake {

using Opening = UIScreenNavigator::Opening;

// The openers of the other screens are defined with their screens.

void ScreenNavigatorExtensions::ShowUnitComponentsScreen(UIScreenNavigator& uiController, Unit& unit) {
    // The callback holds a Ref of its own, so it does not depend on the caller's reference still
    // being in scope when it runs.
    uiController.Open<UnitComponentsScreen>(
        [target = Ref<Unit>(unit)](UnitComponentsScreen& screen) { screen.SetUnit(target.Get()); });
}

void ScreenNavigatorExtensions::ShowCargoTradeScreen(UIScreenNavigator& uiController, Unit& currentUnit,
                                                     Unit& dockUnit) {
    uiController.Open<CargoTradeScreen>(
        [current = Ref<Unit>(currentUnit), dock = Ref<Unit>(dockUnit)](CargoTradeScreen& screen) {
            // Both arguments are units, so swapping them would compile unnoticed: the visiting
            // unit goes in as docked, the one it is docked at as dock.
            screen.SetDockedUnit(current.Get());
            screen.SetDockUnit(dock.Get());
            screen.InvalidateWhenUnitsNull = true;
        });
}

void ScreenNavigatorExtensions::ShowCargoTradeItemScreen(UIScreenNavigator& uiController, Unit& dockedUnit,
                                                         Unit& dockUnit, CargoClass& cargoClass) {
    uiController.Open<CargoTradeItemScreen>([docked = Ref<Unit>(dockedUnit), dock = Ref<Unit>(dockUnit),
                                             traded = Ref<CargoClass>(cargoClass)](CargoTradeItemScreen& screen) {
        screen.SetDockedUnit(docked.Get());
        screen.SetDockUnit(dock.Get());
        // The cargo class narrows the trade to one kind of goods between the same two units.
        screen.SetCargoClass(traded.Get());
    });
}

void ScreenNavigatorExtensions::ShowUnitCargoScreen(UIScreenNavigator& uiController, Unit& unit) {
    uiController.Open<UnitCargoScreen>([target = Ref<Unit>(unit)](UnitCargoScreen& screen) {
        screen.SetSourceUnit(target.Get());
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

void ScreenNavigatorExtensions::ShowUnitMainScreen(UIScreenNavigator& uiController) {
    // The empty callback hands the screen nothing, so it has to find its unit by itself.
    uiController.Open<UnitMainScreen>({}, Opening::Root);
}

void ScreenNavigatorExtensions::ShowDockedShipsScreen(UIScreenNavigator& uiController, UnitHangar& hangar) {
    uiController.Open<DockedShipsScreen>([target = Ref<UnitHangar>(hangar)](DockedShipsScreen& screen) {
        screen.SetHangar(target.Get());
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

void ScreenNavigatorExtensions::ShowEndGameScreen(UIScreenNavigator& uiController) {
    uiController.Open<EndGameUI>({}, Opening::Root);
}

// Orders are the one type handled here, and a new type needs its own branch ahead of the log call.
void ScreenNavigatorExtensions::ShowScreenType(UIScreenNavigator& uiController, UIScreenType screenType,
                                               GameObject* screenContext) {
    if (screenType == UIScreenType::OrdersScreen) {
        // A null context and an object without a Unit end alike: the unit is null, and nothing is
        // opened or logged.
        const Ref<Unit> unit = screenContext ? screenContext->GetComponent<Unit>() : nullptr;
        if (unit)
            ShowOrdersScreen(uiController, *unit);
        // Returning even without a unit keeps the message below for types that have no branch.
        return;
    }
    LogWrapper::Log(Format("Unable to show screen type: {0}. Not implemented", EnumName(screenType)),
                    &uiController.GetGameObject(), -1);
}

} // namespace gatewake
