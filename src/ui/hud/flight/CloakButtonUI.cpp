/*
 * Starts cloaking or decloaking on a left click and keeps the button's Interactable flag in step
 * with the cloak. The flag is worked out from the cloak's state in one place, shouldBeEnabled, and
 * refreshed at start, on a timer and around every click. The click handler relies on that flag as
 * its own permission check, so both follow the same rule.
 */
#include "ui/hud/flight/CloakButtonUI.h"

#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(CloakButtonUI);

namespace {

// Looked up anew on each call rather than stored, so the cloak of a former ship is never used;
// null as soon as one link is missing.
Ref<CloakComponent> cloakOf(const HudScreenUI* hud) {
    const Ref<Unit> player = hud ? hud->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    return components ? components->cloakComponent : nullptr;
}

} // namespace

void CloakButtonUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CheckEnabledFrequency", CheckEnabledFrequency);
}

void CloakButtonUI::Cloak() {
    // Refreshed before the test, because the flag may be as old as CheckEnabledFrequency and the
    // cloak may have changed since. It also leaves only Cloaked and Decloaked to get past the
    // test, which is why a plain else is enough below.
    SetEnabledState();
    if (!button || !button->Interactable)
        return;
    const Ref<CloakComponent> cloak = cloakOf(hud.Get());
    if (!cloak)
        return;
    if (cloak->GetState() == CloakState::Decloaked)
        cloak->StartCloak();
    else
        cloak->StartDecloak();
    // Shows the new state at once instead of at the next timed check.
    SetEnabledState();
}

void CloakButtonUI::Start() {
    button = GetComponent<Button>();
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                Cloak();
        });
    hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!hud)
        hud = HudScreenUI::GetInstance();
    SetEnabledState();
}

void CloakButtonUI::Update() {
    const double now = Time::Now();
    if (now <= nextCheck)
        return;
    SetEnabledState();
    nextCheck = now + CheckEnabledFrequency;
}

void CloakButtonUI::SetEnabledState() {
    if (!button)
        return;
    const bool enabled = shouldBeEnabled();
    if (button->Interactable != enabled)
        button->Interactable = enabled;
}

bool CloakButtonUI::shouldBeEnabled() const {
    const Ref<CloakComponent> cloak = cloakOf(hud.Get());
    if (!cloak)
        return false;
    switch (cloak->GetState()) {
    case CloakState::Cloaked:
        return true;
    case CloakState::Decloaked:
        return cloak->CanCloak();
    // While the cloak is changing state the button stays disabled, so a click cannot reverse a
    // change under way.
    default:
        return false;
    }
}

} // namespace gatewake
