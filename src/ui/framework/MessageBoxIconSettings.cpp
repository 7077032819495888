/*
 * Exposes the icon strings as named fields; `MessageBoxScreen::ApplyIcon` copies the one that
 * matches its icon into the label, and takes none for `None` or `Custom`.
 */
#include "ui/framework/MessageBoxIconSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MessageBoxIconSettings);

void MessageBoxIconSettings::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("WarningSprite", WarningSprite);
    fields("ErrorSprite", ErrorSprite);
    fields("QuestionSprite", QuestionSprite);
    fields("OkSprite", OkSprite);
    fields("InfoSprite", InfoSprite);
}

} // namespace gatewake
