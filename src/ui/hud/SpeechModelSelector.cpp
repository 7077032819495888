/*
 * Turns a press on the speech display into a target choice by following the speech model on this
 * object or an ancestor to its active request, the person speaking and that person's current unit.
 */
#include "ui/hud/SpeechModelSelector.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SpeechModelSelector);

void SpeechModelSelector::Describe(Fields& fields) {
    fields.Operation("OnClick", [this] { OnClick(); });
}

void SpeechModelSelector::OnClick() {
    const Ref<SpeechModel> model = VarnObjectHelper::FindInParentsOrSelf<SpeechModel>(&GetGameObject());
    const Ref<SpeechRequest> request = model ? model->GetActiveRequest() : nullptr;
    const Ref<Person> source = request ? request->Source : nullptr;
    const Ref<Unit> unit = source ? source->GetCurrentUnit() : nullptr;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    // Any gap in the chain, such as no active request or a speaker without a unit, leaves the
    // present target alone.
    if (unit && hud)
        hud->SetCurrentTarget(unit.Get());
}

} // namespace gatewake
