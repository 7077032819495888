/*
 * Each frame turns the time on the chosen clock into a blend of the two colours and writes it to
 * the graphic that Awake took from the same object.
 */
#include "ui/framework/widgets/SpriteSineColor.h"

#include "game/util/maths/Maths.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(SpriteSineColor);

void SpriteSineColor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("from", from);
    fields("Speed", Speed);
    fields("to", to);
    fields("UseRealTime", UseRealTime);
}

// The result depends on the clock alone and no phase is stored, so components with equal settings
// and the same clock stay in step whenever they were created.
Color SpriteSineColor::GetColor(double elapsedTime) const {
    return Lerp(from, to, Maths::Sine01(float(Speed * elapsedTime)));
}

void SpriteSineColor::Reset() {
    GraphicExtensions::SetColor(*widget, from);
}

void SpriteSineColor::Awake() {
    widget = GetComponent<Graphic>();
}

void SpriteSineColor::Update() {
    GraphicExtensions::SetColor(*widget, GetColor(UseRealTime ? Time::RealNow() : Time::Now()));
}

} // namespace gatewake
