#include "ui/hud/QuickMsgUI.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(QuickMsgUI);

void QuickMsgUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Bg", Bg);
    fields("Label", label);
}

void QuickMsgUI::Refresh() {
    label->Text = Message ? Message->Text : std::string();
}

void QuickMsgUI::SetAlpha(float alpha) {
    if (!hasSetDefaults)
        takeDefaults();
    GraphicExtensions::SetAlpha(*label, defaultLabelAlpha * alpha);
    GraphicExtensions::SetAlpha(*Bg, defaultBgAlpha * alpha);
    // The panel's line fades with its fill, or an empty frame would stand on screen as a message fades in and out.
    Bg->Outline = Bg->Outline.WithAlpha(defaultOutlineAlpha * alpha);
}

void QuickMsgUI::Awake() {
    takeDefaults();
}

void QuickMsgUI::takeDefaults() {
    defaultBgAlpha = GraphicExtensions::GetAlpha(*Bg);
    defaultOutlineAlpha = Bg->Outline.a;
    defaultLabelAlpha = GraphicExtensions::GetAlpha(*label);
    hasSetDefaults = true;
}

} // namespace gatewake
