#pragma once

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "platform/scene/GameObject.h"

#include <functional>

namespace gatewake {

/// Gives a ship its in-sector form on a child named "Form": an `ActiveUnit` with a class of its own, which `configure`
/// sets up before the form wakes. The form is not yet tied to the ship's unit.
inline Ref<ActiveUnit> AddShipForm(GameObject& ship, const std::function<void(ActiveUnitClass&)>& configure = {}) {
    const Ref<GameObject> formObject = GameObject::Create("Form", Ref<GameObject>(ship));
    formObject->SetActive(false);
    const Ref<ActiveUnit> form = formObject->AddComponent<ActiveUnit>();
    form->activeUnitClass = formObject->AddComponent<ActiveUnitClass>();
    if (configure)
        configure(*form->activeUnitClass);
    formObject->SetActive(true);
    return form;
}

} // namespace gatewake
